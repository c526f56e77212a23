<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Lettering</name>
    <message>
        <source>New</source>
        <extracomment>Toolbar button that starts a new game. One word on a square face: about 54 pixels wide at 17 pixels bold (5 letters); a longer word is set smaller, down to 11 pixels.</extracomment>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Sound ON</source>
        <extracomment>Toolbar button showing that sounds play. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); longer lines are set smaller, down to 9 pixels.</extracomment>
        <translation>Звук ВКЛ</translation>
    </message>
    <message>
        <source>Sound OFF</source>
        <extracomment>Toolbar button showing that sounds are off. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Звук ВЫКЛ</translation>
    </message>
    <message>
        <source>Hint ON</source>
        <extracomment>Toolbar button showing that the blinking hint frames are shown. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Подск. ВКЛ</translation>
    </message>
    <message>
        <source>Hint OFF</source>
        <extracomment>Toolbar button showing that the hint frames are hidden. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Подск. ВЫКЛ</translation>
    </message>
    <message>
        <source>Get Tour</source>
        <extracomment>Toolbar button in a simple game: a click starts a tournament. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Играть турнир</translation>
    </message>
    <message>
        <source>Get Usual</source>
        <extracomment>Toolbar button in a tournament: a click starts a simple game. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Простая игра</translation>
    </message>
    <message>
        <source>Next tileset</source>
        <extracomment>Toolbar button that shows the tiles with the next set of pictures. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Другие фишки</translation>
    </message>
    <message>
        <source>Scores:</source>
        <extracomment>Label before the score, left of six digits: one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Очки:</translation>
    </message>
    <message>
        <source>Paires</source>
        <extracomment>Label before the number of moves that can make a line now (three digits): one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Label before the tournament&apos;s level number (two digits), in a small frame: one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Уровень</translation>
    </message>
</context>
</TS>
