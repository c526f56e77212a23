// The About box: name and version, the maker, "FREE", OK and "More games".
#pragma once

#include <QDialog>

class QPushButton;

// The maker's site; "More games" opens its root page with "?FROM_QUORBIX".
inline constexpr const char* kMakerSite = "https://velmont-games.example";

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The address that "More games" opens.
    static QString MoreGamesUrl();
    void OnMoreGames();

    QPushButton* moreGamesButton() const { return m_pMoreGames; }

private:
    QPushButton* m_pMoreGames = nullptr;
};
