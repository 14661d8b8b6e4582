#include "table/name_refusals.h"

#include <QChar>
#include <QStringList>

namespace table {

namespace {

// Text written right to left (a Hebrew name) keeps to itself inside an isolate, and
// does not turn the quote marks and commas around it.
QString isolated(const QString& text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

} // namespace

QString nameTaken(const QString& name)
{
    return QStringLiteral("The Player Named \"") + name + QStringLiteral("\" Already Exists.");
}

QString nameUnknown(const QString& name)
{
    return QStringLiteral("The Player Named \"") + name + QStringLiteral("\" Doesn't Exist.");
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
            shown << QStringLiteral("U+%1").arg(QString::number(code, 16).toUpper(), 4,
                                                QLatin1Char('0'));
            break;
        default:
            shown << QLatin1Char('"') + isolated(text) + QLatin1Char('"');
        }
    }
    return QStringLiteral("The Player Named \"") + isolated(name) +
           QStringLiteral("\" Cannot Be Stored: the accounts file cannot hold ") +
           shown.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace table
