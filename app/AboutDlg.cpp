#include "app/AboutDlg.h"
#include "QuorbixVersion.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <cmath>

#include "results/Finish.h"

namespace {

// The About box's dialog units, from its font: a quarter of the average character width across, an
// eighth of the line height down.
struct AboutUnits {
    double x;
    double y;
    QRect rect(int left, int top, int width, int height) const {
        return QRect(
            static_cast<int>(std::lround(left * x)), static_cast<int>(std::lround(top * y)),
            static_cast<int>(std::lround(width * x)), static_cast<int>(std::lround(height * y)));
    }
};

AboutUnits UnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average width of the 52 letters, as dialog templates measure it.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double average = metrics.horizontalAdvance(letters) / 52.0;
    return AboutUnits{average / 4.0, metrics.height() / 8.0};
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Quorbix"));
    setModal(true);
    QFont eightPoint = font();
    eightPoint.setPointSize(8);
    setFont(eightPoint);
    const AboutUnits du = UnitsOf(font());

    //: %1 the version number, e.g. 1.91. About 21 letters' room.
    auto* name = new QLabel(tr("Quorbix Version %1").arg(QStringLiteral(QUORBIX_VERSION)), this);
    name->setGeometry(du.rect(39, 10, 85, 8));
    auto* maker = new QLabel(QStringLiteral("Velmont"), this);
    maker->setGeometry(du.rect(54, 44, 55, 8));
    //: The game costs nothing. In capitals if your script has them; about 12 letters' room.
    auto* free = new QLabel(tr("FREE"), this);
    free->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    free->setGeometry(du.rect(54, 63, 53, 11));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(du.rect(7, 117, 59, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    //: Opens the maker's web site in the browser. A button of about 14 letters' room.
    m_pMoreGames = new QPushButton(tr("More games"), this);
    m_pMoreGames->setGeometry(du.rect(92, 117, 59, 14));
    m_pMoreGames->setAutoDefault(false);
    connect(m_pMoreGames, &QPushButton::clicked, this, &CAboutDlg::OnMoreGames);

    setFixedSize(du.rect(0, 0, 158, 138).size());
    MirrorForRightToLeft(*this);
}

QString CAboutDlg::MoreGamesUrl() {
    return QString::fromLatin1(kMakerSite) + QStringLiteral("/?FROM_QUORBIX");
}

void CAboutDlg::OnMoreGames() {
    // The browser opens the page; the box stays open, and a failure shows nothing.
    QDesktopServices::openUrl(QUrl(MoreGamesUrl()));
}
