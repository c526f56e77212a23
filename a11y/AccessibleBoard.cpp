// The accessible board put on the game view: the factory that gives the view its accessible
// interface, and the view's speaker.
#include "a11y/AccessibleBoard.h"

#include <QAccessible>
#include <QCoreApplication>

#include "a11y/AccessibleParts.h"
#include "a11y/BoardSpeaker.h"
#include "view/MyQuorbixView.h"

namespace a11y {

namespace {

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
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
