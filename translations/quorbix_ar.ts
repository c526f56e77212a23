<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
        <source>Your result of %1 could not be saved.

The record file &quot;%2&quot; cannot be written: %3.</source>
        <extracomment>%1 the points, %2 the record file&apos;s path, %3 why it cannot be written.</extracomment>
        <translation>تعذّر حفظ نتيجتك %1.

لا يمكن الكتابة في ملف النتائج «⁦%2⁩»: %3.</translation>
    </message>
    <message>
        <source>Your result of %1 cannot be saved now.

The record file &quot;%2&quot; cannot be written: %3.

Retry when it is free, or Cancel to give up the result.</source>
        <extracomment>%1 the points, %2 the record file&apos;s path, %3 why. &quot;Retry&quot; and &quot;Cancel&quot; are the buttons under this text, as Qt&apos;s own catalogue names them in your language.</extracomment>
        <translation>لا يمكن حفظ نتيجتك %1 الآن.

لا يمكن الكتابة في ملف النتائج «⁦%2⁩»: %3.

اختر «حاول مجدّدًا» عندما يصبح الملف متاحًا، أو «ألغِ» للتخلي عن النتيجة.</translation>
    </message>
    <message>
        <source>Your result of %1 no longer enters the best results: better results were stored while you entered your name.</source>
        <translation>لم تعد نتيجتك %1 ضمن أفضل النتائج: حُفظت نتائج أفضل بينما كنت تكتب اسمك.</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>انتهت اللعبة.</translation>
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
        <translation>لا يمكن اللعب على هذه الرقعة</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not saved: the game&apos;s state cannot be restored as it stands</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file.</extracomment>
        <translation>quorbix: اللعبة المحفوظة %1: لم تُحفظ: لا يمكن استعادة حالة اللعبة كما هي</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not saved: the folder cannot be made: %2</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>quorbix: اللعبة المحفوظة %1: لم تُحفظ: لا يمكن إنشاء المجلد: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not saved: %2</source>
        <translation>quorbix: اللعبة المحفوظة %1: لم تُحفظ: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be read: %2</source>
        <translation>quorbix: اللعبة المحفوظة %1: لا يمكن قراءتها: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be read: it is not a regular file</source>
        <translation>quorbix: اللعبة المحفوظة %1: لا يمكن قراءتها: ليست ملفًا عاديًا</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not restored: %2</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file, %2 what is wrong with it.</extracomment>
        <translation>quorbix: اللعبة المحفوظة %1: لم تُستعد: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not restored: it is of another board size, difficulty or game type; set aside</source>
        <translation>quorbix: اللعبة المحفوظة %1: لم تُستعد: حجم رقعة أو صعوبة أو نوع لعبة مختلف؛ نُحّيت جانبًا</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be set aside: %2</source>
        <translation>quorbix: اللعبة المحفوظة %1: لا يمكن تنحيتها جانبًا: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be removed: %2</source>
        <translation>quorbix: اللعبة المحفوظة %1: لا يمكن حذفها: %2</translation>
    </message>
    <message>
        <source>Quorbix: the unfinished game could not be written in time; the game kept from before may be out of date.</source>
        <extracomment>A line on the terminal when the window closed before the game could be saved.</extracomment>
        <translation>Quorbix: تعذّرت كتابة اللعبة غير المنتهية في الوقت المناسب؛ قد تكون اللعبة المحفوظة سابقًا قديمة.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quorbix: settings %1: %2 not saved: the file cannot be written</source>
        <extracomment>A line on the terminal; %1 the settings file, %2 the setting&apos;s name.</extracomment>
        <translation>quorbix: الإعدادات %1: لم يُحفظ %2: لا يمكن الكتابة في الملف</translation>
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
</TS>
