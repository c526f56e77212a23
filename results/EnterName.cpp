#include "results/EnterName.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QValidator>
#include <climits>

#include "records/Cp1252.h"
#include "results/NameLetters.h"
#include "settings/SettingsStore.h"

namespace {

// Guards the name field as the player types: letters of any script and the characters a record
// file can hold (see MayTypeInName), and no change that makes the text longer than ten
// characters. A longer name that was offered at the
// start stays whole; it can be shortened, not lengthened.
class NameValidator : public QValidator {
public:
    NameValidator(int limit, QObject* parent) : QValidator(parent), m_nLimit(limit) {}

    // The length of the text as it stands, before the next change.
    void setCurrentLength(qsizetype length) { m_nCurrent = length; }
    // Whether the last change refused was refused for a character (rather than for length).
    bool refusedCharacter() const { return m_bRefusedCharacter; }

    State validate(QString& input, int&) const override {
        for (char32_t ch : input.toUcs4()) {
            if (!MayTypeInName(ch)) {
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

// A stored name as the field can show it: characters that may not be typed become '?'.
QString CleanStoredName(const QString& name) {
    QString clean;
    clean.reserve(name.size());
    for (char32_t ch : name.toUcs4()) {
        clean += MayTypeInName(ch) ? QString::fromUcs4(&ch, 1) : QStringLiteral("?");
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

CEnterName::CEnterName(int result, settings::ISettingsStore* store, QWidget* parent)
    : QDialog(parent), m_nResult(result), m_pStore(store) {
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
    m_editName->setAccessibleName(tr("Your name"));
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
    m_stHint->hide();
    connect(m_editName, &QLineEdit::inputRejected, this, [this, validator] {
        if (validator->refusedCharacter()) {
            //: Under the name field, when a character was refused; about 40 letters' room.
            m_stHint->setText(tr("That character cannot be kept in a name."));
            m_stHint->show();
        }
    });
    // Letters the record files cannot hold are said before the name is stored: the line under
    // the field shows the name as the best results will keep it.
    const auto sayStored = [this](const QString& text) {
        const QString kept = StorableName(text.trimmed(), kMaxNameChars);
        //: Under the name field, when the best results cannot keep the name as typed: %1 the
        //: name as they will keep it (other letters spelled in Latin ones or replaced by '?').
        //: About 30 letters' room besides the name.
        m_stHint->setText(tr("Stored as \"%1\"").arg(kept));
        // Only letters changed say so: a name too long is refused when confirmed.
        m_stHint->setVisible(kept != text.trimmed().left(kMaxNameChars));
    };
    connect(m_editName, &QLineEdit::textChanged, this, sayStored);
    sayStored(m_strName);

    // The field holds the focus with the offered name selected: typing replaces it, Enter
    // confirms it as it stands.
    m_editName->selectAll();
    m_editName->setFocus();
}

void CEnterName::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_bOpened) {
        m_bOpened = true;
        emit opened();
    }
}

void CEnterName::accept() {
    const QString text = m_editName->text();
    if (text.size() > kMaxNameChars) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorbix"),
                        tr("Please enter no more than %n characters.", nullptr, kMaxNameChars),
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
    // The setting keeps the name as typed, so the next dialog offers it as the player wrote it, in
    // the player's letters; only the record file's entry is padded, in the letters it can hold.
    if (m_pStore != nullptr) {
        m_pStore->write(settings::kName, m_strName.toStdString());
    }
    const QString name = m_strName.trimmed();
    const QString kept = StorableName(name, kMaxNameChars);
    const QString& entry = kept == name.left(kMaxNameChars) ? m_strName : kept;
    return entry.rightJustified(kMaxNameChars, QLatin1Char(' '));
}

void CEnterName::paintEvent(QPaintEvent*) {
    PaintResultFace(*this, m_nResult);
}
