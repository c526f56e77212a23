// The accessible board put on the game view: the factory that gives the view its accessible
// interface (and the help window its role), and the view's speaker.
#include "a11y/AccessibleBoard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include "a11y/AccessibleParts.h"
#include "a11y/BoardSpeaker.h"
#include "view/HelpWindow.h"
#include "view/MyQuorbixView.h"

namespace a11y {

namespace {

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    // A window of its own, not a plain widget: Qt gives a top-level QWidget the role of a
    // filler, which screen readers do not list or announce as a window.
    if (auto* help = qobject_cast<HelpWindow*>(object))
        return new QAccessibleWidget(help, QAccessible::Window);
    auto* view = qobject_cast<CMyQuorbixView*>(object);
    if (view == nullptr)
        return nullptr;
    auto* speaker =
        view->findChild<QObject*>(QLatin1String(kSpeakerName), Qt::FindDirectChildrenOnly);
    if (speaker == nullptr)
        return nullptr;
    return new CAccessibleView(*view, *static_cast<CBoardSpeaker*>(speaker));
}

}  // namespace

void InstallAccessibleBoard(CMyQuorbixView& view) {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(MakeAccessible);
        installed = true;
    }
    new CBoardSpeaker(view);
    //: The accessible name of the game's view: the board with its toolbar and status band.
    view.setAccessibleName(QCoreApplication::translate("Accessible", "Quorbix board"));
}

}  // namespace a11y
