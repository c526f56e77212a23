#include "results/EnterName.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QValidator>
#include <climits>

#include "platform/Sound.h"
#include "results/Cp1252.h"
#include "settings/SettingsStore.h"

namespace {

// Guards the name field as the player types: only characters a record file can hold, and no
// change that makes the text longer than ten characters. A longer name that was offered at the
// start stays whole; it can be shortened, not lengthened.
class NameValidator : public QValidator {
public:
    NameValidator(int limit, QObject* parent) : QValidator(parent), m_nLimit(limit) {}

    // The length of the text as it stands, before the next change.
    void setCurrentLength(qsizetype length) { m_nCurrent = length; }
    // Whether the last change refused was refused for a character (rather than for length).
    bool refusedCharacter() const { return m_bRefusedCharacter; }

    State validate(QString& input, int&) const override {
        for (QChar ch : input) {
            if (ch.isSurrogate() || !IsNameChar(ch.unicode())) {
                m_bRefusedCharacter = true;
                return Invalid;
            }
        }
        m_bRefusedCharacter = false;
        if (input.size() > m_nLimit && input.size() >= m_nCurrent) {
            return Invalid;
        }
        return Acceptable;
    }

private:
    int m_nLimit;
    qsizetype m_nCurrent = LLONG_MAX;
    mutable bool m_bRefusedCharacter = false;
};

// A stored name as the field can show it: characters a record file cannot hold become '?'.
QString CleanStoredName(const QString& name) {
    QString clean;
    clean.reserve(name.size());
    for (char32_t ch : name.toUcs4()) {
        clean += IsNameChar(ch) ? QString::fromUcs4(&ch, 1) : QStringLiteral("?");
    }
    return clean;
}

// The stored name as the field offers it. Older runs kept the name padded with leading blanks
// to ten characters, as the record files hold it; that padding is not the player's and goes.
QString OfferedName(const QString& stored) {
    if (stored.size() != CEnterName::kMaxNameChars || !stored.startsWith(QLatin1Char(' '))) {
        return stored;
    }
    qsizetype first = 0;
    while (first < stored.size() && stored.at(first) == QLatin1Char(' ')) {
        ++first;
    }
    return stored.mid(first);
}

}  // namespace

bool IsNameChar(char32_t ch) {
    if (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F)) {
        return false;
    }
    return cp1252::FromUnicode(ch).has_value();
}

CEnterName::CEnterName(int result, settings::ISettingsStore* store, platform::ISound* sound,
                       QWidget* parent)
    : QDialog(parent), m_nResult(result), m_pStore(store), m_pSound(sound) {
    if (m_pStore != nullptr) {
        if (auto stored = m_pStore->read(settings::kName)) {
            m_strName = OfferedName(CleanStoredName(QString::fromStdString(*stored)));
        }
    }

    // The resource's caption "Enter name" is replaced before the dialog is ever seen.
    setWindowTitle(ResultText(m_nResult));
    setFont(DialogFont(10));
    const DialogUnits du(font());
    setFixedSize(du.x(149), du.y(77));

    m_btnOK = new CBitmapOkButton(this);
    m_btnOK->move(du.x(55), du.y(56));
    connect(m_btnOK, &QPushButton::clicked, this, &CEnterName::accept);

    m_editName = new QLineEdit(this);
    m_editName->setGeometry(du.rect(18, 30, 112, 12));
    m_editName->setAlignment(Qt::AlignCenter);
    m_editName->setAccessibleName(QStringLiteral("Your name"));
    auto* validator = new NameValidator(kMaxNameChars, m_editName);
    m_editName->setValidator(validator);
    m_editName->setText(m_strName);
    validator->setCurrentLength(m_editName->text().size());
    connect(m_editName, &QLineEdit::textChanged, this,
            [validator](const QString& text) { validator->setCurrentLength(text.size()); });

    // Under the field, on the dialog's face: why a character did not go in.
    m_stHint = new QLabel(this);
    m_stHint->setGeometry(du.rect(4, 43, 141, 11));
    m_stHint->setAlignment(Qt::AlignCenter);
    m_stHint->setFont(DialogFont(8));
    m_stHint->setStyleSheet(QStringLiteral("color: rgb(255, 228, 140);"));
    m_stHint->setText(QStringLiteral("That character cannot be kept in a name."));
    m_stHint->hide();
    connect(m_editName, &QLineEdit::inputRejected, this, [this, validator] {
        if (validator->refusedCharacter()) {
            m_stHint->show();
        }
    });
    connect(m_editName, &QLineEdit::textEdited, m_stHint, &QWidget::hide);

    // The field holds the focus with the offered name selected: typing replaces it, Enter
    // confirms it as it stands.
    m_editName->selectAll();
    m_editName->setFocus();
}

void CEnterName::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_bOpened) {
        m_bOpened = true;
        if (m_pSound != nullptr) {
            m_pSound->Play(platform::SoundId::Win);
        }
    }
}

void CEnterName::accept() {
    const QString text = m_editName->text();
    if (text.size() > kMaxNameChars) {
        QMessageBox box(
            QMessageBox::Warning, QStringLiteral("Quorbix"),
            QStringLiteral("Please enter no more than %1 characters.").arg(kMaxNameChars),
            QMessageBox::Ok, this);
        box.exec();
        m_editName->setFocus();
        m_editName->selectAll();
        return;
    }
    m_strName = text;
    QDialog::accept();
}

QString CEnterName::GetName() {
    // The setting keeps the name as typed, so the next dialog offers it as the player wrote
    // it; only the record file's entry is padded.
    if (m_pStore != nullptr) {
        m_pStore->write(settings::kName, m_strName.toStdString());
    }
    return m_strName.rightJustified(kMaxNameChars, QLatin1Char(' '));
}

void CEnterName::paintEvent(QPaintEvent*) {
    PaintResultFace(*this, m_nResult);
}
