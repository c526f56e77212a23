// The name dialog: asks for the player's name when a result enters the best results. It tells
// when it opens (the sound "WIN" follows that), offers the last name confirmed, and on OK hands
// back the name padded with leading blanks to ten characters for the record file; the setting
// `Name` keeps it as typed.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

#include "results/Finish.h"

class QLabel;
class QLineEdit;
namespace settings {
class ISettingsStore;
}

// Whether a character may stand in a stored name: the record files hold single bytes of
// Windows-1252, and control characters have no place in a name.
bool IsNameChar(char32_t ch);

class CEnterName : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxNameChars = 10;

    // store: where the setting `Name` is read now and written by GetName; may be null.
    CEnterName(int result, settings::ISettingsStore* store, QWidget* parent = nullptr);

    // The confirmed name with leading blanks up to ten characters (a longer one is never cut);
    // stores it as typed as the setting `Name`. A name with letters a record file cannot hold is
    // handed back as StorableName makes it, the form the dialog showed under the field. Meant for
    // after exec() returned Accepted.
    QString GetName();

    // OK and Enter: a name of more than ten characters is refused with a warning and the dialog
    // stays open; otherwise the text of the field becomes the name.
    void accept() override;

    CBitmapOkButton* m_btnOK;
    QLineEdit* m_editName;
    // Shown under the field when a character a name cannot hold was typed or pasted.
    QLabel* m_stHint;
    QString m_strName;
    int m_nResult;

signals:
    // The dialog is on the screen for the first time.
    void opened();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    settings::ISettingsStore* m_pStore;
    bool m_bOpened = false;
};
