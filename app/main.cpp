#include "app/MyQuorbixApp.h"

int main(int argc, char** argv) {
    CMyQuorbixApp app(argc, argv);
    if (!app.InitInstance())
        return 1;
    return app.exec();
}
