// Compiled with a library's include path: a library that stays free of Qt does not find this.
#include <QtGlobal>
