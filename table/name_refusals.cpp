#include "table/name_refusals.h"

#include "runtime/gui/shortened.h"
#include "runtime/text.h"

#include <QChar>
#include <QStringList>

namespace table {

namespace {

// A name longer than this is shown shortened in the middle: a pasted page of text would
// make a message taller than the screen, and its ends are enough to know it by.
constexpr qsizetype kLongestShownName = 40;

// The name as a refusal quotes it: a control character in it shows as its picture
// (U+2400 onwards: a line feed as "␊"), and one without a picture (C1, the soft hyphen)
// as the replacement character, so that the name stays on one line and the character
// that was refused can be seen where it stands.
QString shownName(const QString& name)
{
    QString shown;
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        if (code < 0x20)
            shown += QChar(static_cast<char16_t>(0x2400 + code));
        else if (code == 0x7F)
            shown += QChar(0x2421);
        else if (runtime::isInvisible(code))
            shown += QChar(0xFFFD);
        else
            shown += c;
    }
    return runtime::shortenedInTheMiddle(shown, kLongestShownName);
}

QString codeOf(const QString& character)
{
    return QStringLiteral("U+%1").arg(QString::number(character.toUcs4().value(0), 16).toUpper(), 4,
                                      QLatin1Char('0'));
}

// Text written right to left (a Hebrew name) keeps to itself inside an isolate, and
// does not turn the quote marks and commas around it.
QString isolated(const QString& text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

} // namespace

QString nameTaken(const QString& name)
{
    return QStringLiteral("The Player Named \"") + shownName(name) +
           QStringLiteral("\" Already Exists.");
}

QString nameUnknown(const QString& name)
{
    return QStringLiteral("The Player Named \"") + shownName(name) +
           QStringLiteral("\" Doesn't Exist.");
}

// A character that shows nothing by itself (a lone accent would sit on the quote mark) is
// given by its code.
QString unstorableName(const QString& name, const std::vector<std::string>& characters)
{
    QStringList shown;
    for (const std::string& character : characters) {
        const QString text = QString::fromStdString(character);
        const char32_t code = text.toUcs4().value(0);
        switch (QChar::category(code)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
            shown << codeOf(text);
            break;
        default:
            shown << QLatin1Char('"') + isolated(text) + QLatin1Char('"');
        }
    }
    return QStringLiteral("The Player Named \"") + isolated(shownName(name)) +
           QStringLiteral("\" Cannot Be Stored: the accounts file cannot hold ") +
           shown.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString unshowableName(const QString& name, const std::vector<std::string>& characters)
{
    QStringList codes;
    for (const std::string& character : characters)
        codes << codeOf(QString::fromStdString(character));
    return QStringLiteral("The Player Named \"") + isolated(shownName(name)) +
           QStringLiteral("\" Cannot Be Used: a name is one line of visible text, without ") +
           codes.join(QStringLiteral(", ")) + QLatin1Char('.');
}

std::optional<QString> refusedName(const QString& name, const players::SessionResult& result)
{
    switch (result.outcome) {
    case players::SessionOutcome::Unshowable:
        return unshowableName(name, result.refusedCharacters);
    case players::SessionOutcome::Unstorable:
        return unstorableName(name, result.refusedCharacters);
    default:
        return std::nullopt;
    }
}

} // namespace table
