#include <malloc.h>

#include "app/MyQuorbixApp.h"

int main(int argc, char** argv) {
    // One allocation arena for every thread. The C library gives each new thread that allocates
    // an arena of its own (the sound player, the saved game's writer, Qt's own threads), each with
    // pages of its own that stay resident; the game's threads allocate little and seldom, so they
    // never wait for one another here.
    mallopt(M_ARENA_MAX, 1);
    CMyQuorbixApp app(argc, argv);
    if (!app.InitInstance())
        return 1;
    return app.exec();
}
