<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Quorbix board</source>
        <extracomment>The accessible name of the game&apos;s view: the board with its toolbar and status band.</extracomment>
        <translation>لوحة Quorbix</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a cell of the board is: %1 its row, %2 its column, counted from 1.</extracomment>
        <translation>الصف %1، العمود %2</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The name of the table of cells that is the game&apos;s board.</extracomment>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns; arrow keys move, Space swaps</source>
        <extracomment>The board&apos;s description: %1 its rows, %2 its columns (7 to 12 each).</extracomment>
        <translation>الصفوف: %1، الأعمدة: %2؛ الأسهم للتنقل، والمسافة للتبديل</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A column of the board, counted from 1 at the left.</extracomment>
        <translation>العمود %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of the board, counted from 1 at the top.</extracomment>
        <translation>الصف %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>The name of a cell of the board without a tile (for a moment, while tiles fall).</extracomment>
        <translation>فارغة</translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n moves left, level %2, %3 of %4 points.</source>
        <extracomment>The status band, said: %1 the score, %n the moves that can make a line now, %2 the level, %3 the level&apos;s points so far, %4 the points the level needs.</extracomment>
        <translation>
            <numerusform>النقاط: %1، لا حركات متبقية، المستوى %2: %3 من %4.</numerusform>
            <numerusform>النقاط: %1، حركة واحدة متبقية، المستوى %2: %3 من %4.</numerusform>
            <numerusform>النقاط: %1، حركتان متبقيتان، المستوى %2: %3 من %4.</numerusform>
            <numerusform>النقاط: %1، %n حركات متبقية، المستوى %2: %3 من %4.</numerusform>
            <numerusform>النقاط: %1، %n حركة متبقية، المستوى %2: %3 من %4.</numerusform>
            <numerusform>النقاط: %1، %n حركة متبقية، المستوى %2: %3 من %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n moves left.</source>
        <extracomment>The status band, said: %1 the score, %n the moves that can make a line now.</extracomment>
        <translation>
            <numerusform>النقاط: %1، لا حركات متبقية.</numerusform>
            <numerusform>النقاط: %1، حركة واحدة متبقية.</numerusform>
            <numerusform>النقاط: %1، حركتان متبقيتان.</numerusform>
            <numerusform>النقاط: %1، %n حركات متبقية.</numerusform>
            <numerusform>النقاط: %1، %n حركة متبقية.</numerusform>
            <numerusform>النقاط: %1، %n حركة متبقية.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, movable</source>
        <extracomment>A cell&apos;s name while the hint frames show a tile that can be moved to make a line: %1 the tile&apos;s name.</extracomment>
        <translation>%1، قابلة للتحريك</translation>
    </message>
    <message numerus="yes">
        <source>%n points.</source>
        <extracomment>The points a turn scored.</extracomment>
        <translation>
            <numerusform>لا نقاط.</numerusform>
            <numerusform>نقطة واحدة.</numerusform>
            <numerusform>نقطتان.</numerusform>
            <numerusform>%n نقاط.</numerusform>
            <numerusform>%n نقطة.</numerusform>
            <numerusform>%n نقطة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level passed! Now level %1, target %2.</source>
        <extracomment>%1 the new level, %2 the points it needs.</extracomment>
        <translation>اجتزت المستوى! المستوى الآن %1، والهدف %2.</translation>
    </message>
    <message>
        <source>No moves left: game over. Score %1.</source>
        <extracomment>%1 the final score.</extracomment>
        <translation>لا حركات متبقية: انتهت اللعبة. النقاط: %1.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <extracomment>%1 the name of the tile just selected, e.g. &quot;red heart&quot;.</extracomment>
        <translation>حُدّدت: %1.</translation>
    </message>
    <message>
        <source>Selection cleared.</source>
        <translation>أُلغي التحديد.</translation>
    </message>
    <message>
        <source>No line: not swapped.</source>
        <extracomment>A swap refused: the two tiles would make no line of three.</extracomment>
        <translation>لا صف: لم يتم التبديل.</translation>
    </message>
    <message>
        <source>Not swapped: choose a neighbour of the selected tile.</source>
        <translation>لم يتم التبديل: اختر جارة للبلاطة المحددة.</translation>
    </message>
    <message numerus="yes">
        <source>New tournament game, %1 by %2, %n moves left.</source>
        <extracomment>A new game begins: %1 the columns, %2 the rows, %n the moves that can make a line.</extracomment>
        <translation>
            <numerusform>بطولة جديدة، %1 × %2، لا حركات متبقية.</numerusform>
            <numerusform>بطولة جديدة، %1 × %2، حركة واحدة متبقية.</numerusform>
            <numerusform>بطولة جديدة، %1 × %2، حركتان متبقيتان.</numerusform>
            <numerusform>بطولة جديدة، %1 × %2، %n حركات متبقية.</numerusform>
            <numerusform>بطولة جديدة، %1 × %2، %n حركة متبقية.</numerusform>
            <numerusform>بطولة جديدة، %1 × %2، %n حركة متبقية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %1 by %2, %n moves left.</source>
        <translation>
            <numerusform>لعبة جديدة، %1 × %2، لا حركات متبقية.</numerusform>
            <numerusform>لعبة جديدة، %1 × %2، حركة واحدة متبقية.</numerusform>
            <numerusform>لعبة جديدة، %1 × %2، حركتان متبقيتان.</numerusform>
            <numerusform>لعبة جديدة، %1 × %2، %n حركات متبقية.</numerusform>
            <numerusform>لعبة جديدة، %1 × %2، %n حركة متبقية.</numerusform>
            <numerusform>لعبة جديدة، %1 × %2، %n حركة متبقية.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tileset %1.</source>
        <extracomment>Another set of tile pictures is shown: %1 its name, as in the menu &quot;Tilesets&quot;.</extracomment>
        <translation>مجموعة البلاطات %1.</translation>
    </message>
    <message>
        <source>Hints shown.</source>
        <translation>التلميحات ظاهرة.</translation>
    </message>
    <message>
        <source>Hints hidden.</source>
        <translation>التلميحات مخفية.</translation>
    </message>
    <message>
        <source>Sound on.</source>
        <translation>الصوت مفعّل.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>الصوت معطّل.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quorbix</source>
        <translation>عن Quorbix</translation>
    </message>
    <message>
        <source>Quorbix Version %1</source>
        <extracomment>%1 the version number, e.g. 1.91. About 21 letters&apos; room.</extracomment>
        <translation>Quorbix الإصدار %1</translation>
    </message>
    <message>
        <source>FREE</source>
        <extracomment>The game costs nothing. In capitals if your script has them; about 12 letters&apos; room.</extracomment>
        <translation>مجاني</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>More games</source>
        <extracomment>Opens the maker&apos;s web site in the browser. A button of about 14 letters&apos; room.</extracomment>
        <translation>ألعاب أخرى</translation>
    </message>
</context>
<context>
    <name>CBitmapOkButton</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>CEnterName</name>
    <message>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <extracomment>Under the name field, when a character was refused; about 40 letters&apos; room.</extracomment>
        <translation>لا يمكن استخدام هذا الرمز في الاسم.</translation>
    </message>
    <message>
        <source>Stored as &quot;%1&quot;</source>
        <extracomment>Under the name field, when the best results cannot keep the name as typed: %1 the name as they will keep it (other letters spelled in Latin ones or replaced by &apos;?&apos;). About 30 letters&apos; room besides the name.</extracomment>
        <translation>سيُحفظ باسم «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Please enter no more than %n characters.</source>
        <translation>
            <numerusform>لا تُدخل أي حرف.</numerusform>
            <numerusform>الرجاء إدخال حرف واحد على الأكثر.</numerusform>
            <numerusform>الرجاء إدخال حرفين على الأكثر.</numerusform>
            <numerusform>الرجاء إدخال %n أحرف على الأكثر.</numerusform>
            <numerusform>الرجاء إدخال %n حرفًا على الأكثر.</numerusform>
            <numerusform>الرجاء إدخال %n حرف على الأكثر.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFinish</name>
    <message>
        <source>Game over</source>
        <translation>انتهت اللعبة</translation>
    </message>
</context>
<context>
    <name>CHighRes</name>
    <message>
        <source>Best results</source>
        <extracomment>The title of the table of the ten best results.</extracomment>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Sizes</source>
        <extracomment>The frame around the board-size buttons (7 x 7 to 12 x 12); about 9 letters&apos; room.</extracomment>
        <translation>الأحجام</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>The frame around the buttons Easy, Middle, Hard.</extracomment>
        <translation>الصعوبة</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size: columns by rows (&quot;7 x 7&quot;); the board is square.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The heading of the column of players&apos; names.</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The heading of the column of points scored.</extracomment>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>The results could not be read: %1.</source>
        <extracomment>%1 says why, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>تعذّرت قراءة النتائج: %1.</translation>
    </message>
</context>
<context>
    <name>CMyQuorbixApp</name>
    <message>
        <source>Your unfinished game cannot be kept:
%1.

You can play on, but the game
will not be there when you start again.</source>
        <translation>لا يمكن الاحتفاظ بلعبتك غير المنتهية:
%1.

يمكنك مواصلة اللعب، لكن اللعبة
لن تكون موجودة عند التشغيل التالي.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept:
%1.

They apply until you close the game.</source>
        <translation>لا يمكن الاحتفاظ بإعداداتك:
%1.

تبقى سارية حتى تغلق اللعبة.</translation>
    </message>
    <message>
        <source>Quorbix is already running and keeps your unfinished game.

This copy plays a new game, which is not kept when you close it.</source>
        <translation>Quorbix يعمل بالفعل ويحتفظ بلعبتك غير المنتهية.

تلعب هذه النسخة لعبة جديدة لا يُحتفظ بها عند إغلاقها.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty (the fewest colours of tiles). A button of about 6 letters&apos; room.</extracomment>
        <translation>سهل</translation>
    </message>
    <message>
        <source>Middle</source>
        <extracomment>A difficulty (between Easy and Hard). A button of about 6 letters&apos; room.</extracomment>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty (the most colours of tiles). A button of about 6 letters&apos; room.</extracomment>
        <translation>صعب</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Your result of %1 no longer enters the best results: better results were stored while you entered your name.</source>
        <translation>لم تعد نتيجتك %1 ضمن أفضل النتائج: حُفظت نتائج أفضل بينما كنت تكتب اسمك.</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>انتهت اللعبة.</translation>
    </message>
    <message>
        <source>Your result of %1 could not be saved.
The best results file cannot be written:
%2.</source>
        <extracomment>%1 the points, %2 why the file cannot be written.</extracomment>
        <translation>تعذّر حفظ نتيجتك %1.
لا يمكن الكتابة في ملف أفضل النتائج:
%2.</translation>
    </message>
    <message>
        <source>Your result of %1 cannot be saved now.
The best results file cannot be written:
%2.

Retry when it is free,
or Cancel to give up the result.</source>
        <extracomment>%1 the points, %2 why. &quot;Retry&quot; and &quot;Cancel&quot; are the buttons under this text, as Qt&apos;s own catalogue names them in your language.</extracomment>
        <translation>لا يمكن حفظ نتيجتك %1 الآن.
لا يمكن الكتابة في ملف أفضل النتائج:
%2.

اختر «أعد المحاولة» حين يصبح متاحًا،
أو «ألغِ» للتخلي عن النتيجة.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quorbix Help</source>
        <translation>مساعدة Quorbix</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>A button of the help window: back to the manual&apos;s first page.</extracomment>
        <translation>&amp;المحتويات</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button of the help window: the page shown before, as in a web browser.</extracomment>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <extracomment>A button of the help window: the page shown after, as in a web browser.</extracomment>
        <translation>&amp;تقدّم</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>New</source>
        <extracomment>Toolbar button that starts a new game. One word on a square face: about 54 pixels wide at 17 pixels bold (5 letters); a longer word is set smaller, down to 11 pixels.</extracomment>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Sound ON</source>
        <extracomment>Toolbar button showing that sounds play. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); longer lines are set smaller, down to 9 pixels.</extracomment>
        <translation>الصوت مفعّل</translation>
    </message>
    <message>
        <source>Sound OFF</source>
        <extracomment>Toolbar button showing that sounds are off. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>الصوت معطّل</translation>
    </message>
    <message>
        <source>Hint ON</source>
        <extracomment>Toolbar button showing that the blinking hint frames are shown. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>التلميح مفعّل</translation>
    </message>
    <message>
        <source>Hint OFF</source>
        <extracomment>Toolbar button showing that the hint frames are hidden. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>التلميح معطّل</translation>
    </message>
    <message>
        <source>Get Tour</source>
        <extracomment>Toolbar button in a simple game: a click starts a tournament. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>لعبة بطولة</translation>
    </message>
    <message>
        <source>Get Usual</source>
        <extracomment>Toolbar button in a tournament: a click starts a simple game. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>لعبة بسيطة</translation>
    </message>
    <message>
        <source>Next tileset</source>
        <extracomment>Toolbar button that shows the tiles with the next set of pictures. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>البلاطات التالية</translation>
    </message>
    <message>
        <source>Scores:</source>
        <extracomment>Label before the score, left of six digits: one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>النقاط:</translation>
    </message>
    <message>
        <source>Paires</source>
        <extracomment>Label before the number of moves that can make a line now (three digits): one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>الحركات</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Label before the tournament&apos;s level number (two digits), in a small frame: one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the end-of-game dialogs, painted on the button itself: one word of at most 58 pixels at 17 pixels bold (about 5 letters); a longer word is set smaller, down to 11 pixels. Use the word of this language&apos;s OK buttons.</extracomment>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>File menu: starts a new game.</extracomment>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>لعبة</translation>
    </message>
    <message>
        <source>Size of game</source>
        <translation>حجم اللوحة</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <extracomment>A board of %1 by %1 cells.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>Number of colors</source>
        <extracomment>The number of kinds of tile: the game&apos;s difficulty.</extracomment>
        <translation>عدد الألوان</translation>
    </message>
    <message>
        <source>Tilesets</source>
        <translation>مجموعات البلاطات</translation>
    </message>
    <message>
        <source>Get hints</source>
        <translation>إظهار التلميحات</translation>
    </message>
    <message>
        <source>Type of game</source>
        <translation>نوع اللعبة</translation>
    </message>
    <message>
        <source>Simple</source>
        <extracomment>A type of game: without levels, played until no move is left.</extracomment>
        <translation>بسيطة</translation>
    </message>
    <message>
        <source>Tournament</source>
        <extracomment>A type of game: levels, each with a target of points.</extracomment>
        <translation>بطولة</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;حول...</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Opens the game&apos;s manual.</extracomment>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>Tournament best</source>
        <extracomment>The best results of tournament games.</extracomment>
        <translation>أفضل البطولات</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Your result: %1.</source>
        <extracomment>The points of the game just ended, as the end-of-game dialogs show them.</extracomment>
        <translation>نتيجتك: %1.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a record file cannot be used: it is a device, a pipe or a socket.</extracomment>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <extracomment>Why a record file cannot be written now.</extracomment>
        <translation>برنامج آخر يُبقيه مقفلًا</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>too short to be a saved game</source>
        <translation>أقصر من أن يكون لعبة محفوظة</translation>
    </message>
    <message>
        <source>not a saved game of Quorbix</source>
        <translation>ليس لعبة محفوظة من Quorbix</translation>
    </message>
    <message>
        <source>saved by a later version of the game</source>
        <translation>حُفظت بإصدار أحدث من اللعبة</translation>
    </message>
    <message>
        <source>its length does not match its contents</source>
        <translation>طوله لا يطابق محتواه</translation>
    </message>
    <message>
        <source>damaged (checksum mismatch)</source>
        <translation>تالف (المجموع الاختباري غير مطابق)</translation>
    </message>
    <message>
        <source>a value is out of range</source>
        <translation>قيمة خارج النطاق</translation>
    </message>
    <message>
        <source>the board is not one that can be played</source>
        <translation>لا يمكن اللعب على هذه اللوحة</translation>
    </message>
    <message>
        <source>Quorbix: the unfinished game could not be written in time; the game kept from before may be out of date.</source>
        <extracomment>A line on the terminal when the window closed before the game could be saved.</extracomment>
        <translation>Quorbix: تعذّرت كتابة اللعبة غير المنتهية في الوقت المناسب؛ قد تكون اللعبة المحفوظة سابقًا قديمة.</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: %2</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file, %2 what happened to it.</extracomment>
        <translation>quorbix: اللعبة المحفوظة %1: %2</translation>
    </message>
    <message>
        <source>not saved: the game&apos;s state cannot be restored as it stands</source>
        <translation>لم تُحفظ: لا يمكن استعادة حالة اللعبة كما هي</translation>
    </message>
    <message>
        <source>not saved: the folder cannot be made: %1</source>
        <translation>لم تُحفظ: لا يمكن إنشاء المجلد: %1</translation>
    </message>
    <message>
        <source>not saved: %1</source>
        <translation>لم تُحفظ: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>لا يمكن قراءتها: %1</translation>
    </message>
    <message>
        <source>cannot be read: it is not a regular file</source>
        <translation>لا يمكن قراءتها: ليست ملفًا عاديًا</translation>
    </message>
    <message>
        <source>not restored: %1</source>
        <translation>لم تُستعد: %1</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>لا يمكن استعادتها: %1</translation>
    </message>
    <message>
        <source>not restored: it is of another board size, difficulty or game type; set aside as %1</source>
        <translation>لم تُستعد: حجم لوحة أو صعوبة أو نوع لعبة مختلف؛ نُحّيت باسم %1</translation>
    </message>
    <message>
        <source>cannot be set aside: %1</source>
        <translation>لا يمكن تنحيتها: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>لا يمكن حذفها: %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Start a simple game? The game in progress will be lost.</source>
        <translation>أتبدأ لعبة بسيطة؟ ستضيع اللعبة الجارية.</translation>
    </message>
    <message>
        <source>Start a tournament game? The game in progress will be lost.</source>
        <translation>أتبدأ بطولة؟ ستضيع اللعبة الجارية.</translation>
    </message>
    <message>
        <source>Quorbix</source>
        <extracomment>The title of the game&apos;s message boxes: the game&apos;s name, kept as it is in most languages.</extracomment>
        <translation>Quorbix</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>تعذّر فتح المساعدة.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quorbix: settings %1: %2 not saved: the file cannot be written</source>
        <extracomment>A line on the terminal; %1 the settings file, %2 the setting&apos;s name.</extracomment>
        <translation>quorbix: الإعدادات %1: لم يُحفظ %2: لا يمكن الكتابة في الملف</translation>
    </message>
    <message>
        <source>the settings file cannot be written</source>
        <translation>لا يمكن الكتابة في ملف الإعدادات</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>quorbix: no sound: %1</source>
        <extracomment>A line on the terminal; %1 the system&apos;s reason the sound library cannot be opened.</extracomment>
        <translation>quorbix: لا صوت: %1</translation>
    </message>
    <message>
        <source>quorbix: no sound: libpulse lacks %1</source>
        <extracomment>A line on the terminal; %1 a function of the sound library.</extracomment>
        <translation>quorbix: لا صوت: تفتقر libpulse إلى %1</translation>
    </message>
</context>
<context>
    <name>Tile</name>
    <message>
        <source>red heart</source>
        <translation>قلب أحمر</translation>
    </message>
    <message>
        <source>blue drop</source>
        <translation>قطرة زرقاء</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>نجمة صفراء</translation>
    </message>
    <message>
        <source>green clover</source>
        <translation>برسيم أخضر</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>معيّن بنفسجي</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>دائرة برتقالية</translation>
    </message>
    <message>
        <source>cyan triangle</source>
        <translation>مثلث سماوي</translation>
    </message>
    <message>
        <source>pink crescent</source>
        <translation>هلال وردي</translation>
    </message>
    <message>
        <source>brown square</source>
        <translation>مربع بني</translation>
    </message>
    <message>
        <source>white sparkle</source>
        <translation>لمعة بيضاء</translation>
    </message>
    <message>
        <source>black cross</source>
        <translation>صليب أسود</translation>
    </message>
    <message>
        <source>lime bolt</source>
        <translation>صاعقة ليمونية</translation>
    </message>
    <message>
        <source>teal hexagon</source>
        <translation>مسدس أزرق مخضر</translation>
    </message>
    <message>
        <source>peach ring</source>
        <translation>حلقة خوخية</translation>
    </message>
    <message>
        <source>lavender arrow</source>
        <translation>سهم خزامي</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>بستوني أزرق</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>سباتي أخضر</translation>
    </message>
    <message>
        <source>orange sun</source>
        <translation>شمس برتقالية</translation>
    </message>
    <message>
        <source>cyan anchor</source>
        <translation>مرساة سماوية</translation>
    </message>
    <message>
        <source>pink note</source>
        <translation>نوتة وردية</translation>
    </message>
    <message>
        <source>brown knight</source>
        <translation>حصان شطرنج بني</translation>
    </message>
    <message>
        <source>white umbrella</source>
        <translation>مظلة بيضاء</translation>
    </message>
    <message>
        <source>grey lightning</source>
        <translation>برق رمادي</translation>
    </message>
    <message>
        <source>lime flower</source>
        <translation>زهرة ليمونية</translation>
    </message>
    <message>
        <source>teal plane</source>
        <translation>طائرة زرقاء مخضرة</translation>
    </message>
    <message>
        <source>peach yin yang</source>
        <translation>ين يانغ خوخي</translation>
    </message>
    <message>
        <source>lavender telephone</source>
        <translation>هاتف خزامي</translation>
    </message>
    <message>
        <source>blue scarab</source>
        <translation>جُعل أزرق</translation>
    </message>
    <message>
        <source>gold ankh</source>
        <translation>عنخ ذهبي</translation>
    </message>
    <message>
        <source>green falcon</source>
        <translation>صقر أخضر</translation>
    </message>
    <message>
        <source>turquoise fish</source>
        <translation>سمكة فيروزية</translation>
    </message>
    <message>
        <source>red eye</source>
        <translation>عين حمراء</translation>
    </message>
    <message>
        <source>ochre lion</source>
        <translation>أسد مغري</translation>
    </message>
    <message>
        <source>green cobra</source>
        <translation>كوبرا خضراء</translation>
    </message>
    <message>
        <source>seated man</source>
        <translation>رجل جالس</translation>
    </message>
    <message>
        <source>white bull</source>
        <translation>ثور أبيض</translation>
    </message>
    <message>
        <source>purple pillar</source>
        <translation>عمود بنفسجي</translation>
    </message>
    <message>
        <source>black cat</source>
        <translation>قطة سوداء</translation>
    </message>
    <message>
        <source>olive crocodile</source>
        <translation>تمساح زيتوني</translation>
    </message>
    <message>
        <source>seated woman</source>
        <translation>امرأة جالسة</translation>
    </message>
    <message>
        <source>blue feather</source>
        <translation>ريشة زرقاء</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>شمس حمراء</translation>
    </message>
    <message>
        <source>black figure</source>
        <translation>هيئة سوداء</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>سمكة زرقاء</translation>
    </message>
    <message>
        <source>green spiral</source>
        <translation>دوامة خضراء</translation>
    </message>
    <message>
        <source>orange bird</source>
        <translation>طائر برتقالي</translation>
    </message>
    <message>
        <source>purple snake</source>
        <translation>أفعى بنفسجية</translation>
    </message>
    <message>
        <source>brown hand</source>
        <translation>يد بنية</translation>
    </message>
    <message>
        <source>pink deer</source>
        <translation>أيل وردي</translation>
    </message>
    <message>
        <source>teal rings</source>
        <translation>حلقات زرقاء مخضرة</translation>
    </message>
    <message>
        <source>white moon</source>
        <translation>قمر أبيض</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>شجرة خضراء</translation>
    </message>
    <message>
        <source>red turtle</source>
        <translation>سلحفاة حمراء</translation>
    </message>
    <message>
        <source>indigo eye</source>
        <translation>عين نيلية</translation>
    </message>
    <message>
        <source>yellow mountains</source>
        <translation>جبال صفراء</translation>
    </message>
    <message>
        <source>blue waves</source>
        <translation>أمواج زرقاء</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>كرة حمراء</translation>
    </message>
    <message>
        <source>blue square</source>
        <translation>مربع أزرق</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>مثلث أصفر</translation>
    </message>
    <message>
        <source>green star</source>
        <translation>نجمة خضراء</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>قلب بنفسجي</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>مسدس برتقالي</translation>
    </message>
    <message>
        <source>cyan cross</source>
        <translation>صليب سماوي</translation>
    </message>
    <message>
        <source>pink diamond</source>
        <translation>معيّن وردي</translation>
    </message>
    <message>
        <source>brown crescent</source>
        <translation>هلال بني</translation>
    </message>
    <message>
        <source>white arrow</source>
        <translation>سهم أبيض</translation>
    </message>
    <message>
        <source>black drop</source>
        <translation>قطرة سوداء</translation>
    </message>
    <message>
        <source>lime clover</source>
        <translation>برسيم ليموني</translation>
    </message>
    <message>
        <source>teal bolt</source>
        <translation>صاعقة زرقاء مخضرة</translation>
    </message>
    <message>
        <source>peach sparkle</source>
        <translation>لمعة خوخية</translation>
    </message>
    <message>
        <source>lavender ring</source>
        <translation>حلقة خزامية</translation>
    </message>
    <message>
        <source>gold rosette</source>
        <translation>وردة زخرفية ذهبية</translation>
    </message>
    <message>
        <source>silver star</source>
        <translation>نجمة فضية</translation>
    </message>
    <message>
        <source>copper medallion</source>
        <translation>ميدالية نحاسية</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>درع أزرق</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>صليب أخضر</translation>
    </message>
    <message>
        <source>violet moon</source>
        <translation>قمر بنفسجي</translation>
    </message>
    <message>
        <source>pink lily</source>
        <translation>زنبقة وردية</translation>
    </message>
    <message>
        <source>grey gear</source>
        <translation>ترس رمادي</translation>
    </message>
    <message>
        <source>brass crown</source>
        <translation>تاج من النحاس الأصفر</translation>
    </message>
    <message>
        <source>orange lozenge</source>
        <translation>معيّن برتقالي</translation>
    </message>
    <message>
        <source>cyan drop</source>
        <translation>قطرة سماوية</translation>
    </message>
    <message>
        <source>pink nut</source>
        <translation>صامولة وردية</translation>
    </message>
    <message>
        <source>bronze trefoil</source>
        <translation>نفل برونزي</translation>
    </message>
    <message>
        <source>green sparkle</source>
        <translation>لمعة خضراء</translation>
    </message>
    <message>
        <source>red spokes</source>
        <translation>أضلاع حمراء</translation>
    </message>
    <message>
        <source>blue snowflake</source>
        <translation>ندفة ثلج زرقاء</translation>
    </message>
    <message>
        <source>yellow plate</source>
        <translation>صفيحة صفراء</translation>
    </message>
    <message>
        <source>green knobs</source>
        <translation>نتوءات خضراء</translation>
    </message>
    <message>
        <source>purple fern</source>
        <translation>سرخس بنفسجي</translation>
    </message>
    <message>
        <source>orange beads</source>
        <translation>خرز برتقالي</translation>
    </message>
    <message>
        <source>cyan hexagram</source>
        <translation>نجمة سداسية سماوية</translation>
    </message>
    <message>
        <source>pink column</source>
        <translation>عمود وردي</translation>
    </message>
    <message>
        <source>brown petals</source>
        <translation>بتلات بنية</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>مثلث أبيض</translation>
    </message>
    <message>
        <source>black diamonds</source>
        <translation>معيّنات سوداء</translation>
    </message>
    <message>
        <source>lime spears</source>
        <translation>رماح ليمونية</translation>
    </message>
    <message>
        <source>teal sun</source>
        <translation>شمس زرقاء مخضرة</translation>
    </message>
    <message>
        <source>peach wheel</source>
        <translation>عجلة خوخية</translation>
    </message>
    <message>
        <source>lavender cluster</source>
        <translation>عنقود خزامي</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>تفاحة</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>دوّار الشمس</translation>
    </message>
    <message>
        <source>cow</source>
        <translation>بقرة</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>عنب</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>فنجان</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>جزرة</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>إجاصة</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>خنزير</translation>
    </message>
    <message>
        <source>rooster</source>
        <translation>ديك</translation>
    </message>
    <message>
        <source>tulip</source>
        <translation>توليب</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>خروف</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>فطر</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>نحلة</translation>
    </message>
    <message>
        <source>duck</source>
        <translation>بطة</translation>
    </message>
    <message>
        <source>horse</source>
        <translation>حصان</translation>
    </message>
</context>
<context>
    <name>Tileset</name>
    <message>
        <source>Bright</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>Signes</source>
        <translation>Signes</translation>
    </message>
    <message>
        <source>Egiptian</source>
        <translation>Egiptian</translation>
    </message>
    <message>
        <source>Primitive art</source>
        <translation>Primitive art</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <source>Metall</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>New game (Ctrl+N)</source>
        <translation>لعبة جديدة (Ctrl+N)</translation>
    </message>
    <message>
        <source>Sound ON</source>
        <translation>الصوت مفعّل</translation>
    </message>
    <message>
        <source>Sound OFF</source>
        <translation>الصوت معطّل</translation>
    </message>
    <message>
        <source>Sound is on: switch it off (S)</source>
        <translation>الصوت مفعّل: عطّله (S)</translation>
    </message>
    <message>
        <source>Sound is off: switch it on (S)</source>
        <translation>الصوت معطّل: فعّله (S)</translation>
    </message>
    <message>
        <source>Hint ON</source>
        <translation>التلميح مفعّل</translation>
    </message>
    <message>
        <source>Hint OFF</source>
        <translation>التلميح معطّل</translation>
    </message>
    <message>
        <source>Hide the hint frames (H)</source>
        <translation>أخفِ إطارات التلميح (H)</translation>
    </message>
    <message>
        <source>Show the hint frames (H)</source>
        <translation>أظهِر إطارات التلميح (H)</translation>
    </message>
    <message>
        <source>Get Tour</source>
        <extracomment>The game-type button&apos;s caption: switch to a tournament game / to a simple game.</extracomment>
        <translation>لعبة بطولة</translation>
    </message>
    <message>
        <source>Get Usual</source>
        <translation>لعبة بسيطة</translation>
    </message>
    <message>
        <source>Start a tournament game (T)</source>
        <translation>ابدأ بطولة (T)</translation>
    </message>
    <message>
        <source>Start a simple game (T)</source>
        <translation>ابدأ لعبة بسيطة (T)</translation>
    </message>
    <message>
        <source>Next tileset</source>
        <translation>البلاطات التالية</translation>
    </message>
    <message>
        <source>Next tileset (Tab)</source>
        <translation>مجموعة البلاطات التالية (Tab)</translation>
    </message>
</context>
</TS>
