#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace runtime {

// What the game asks of a person or of the desktop. The game uses QtDesktop; tests
// hand in scripted answers. Every text passed in is shown as it stands, never as markup.
class Desktop
{
public:
    virtual ~Desktop() = default;

    // Modal; the typed text, or the empty text on Cancel.
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    // Modal, exclamation icon, OK only. The box stays on the screen: a text too tall for
    // it has its longest line shortened in the middle. With no parent the box stays in
    // front, centred on the screen, and takes the focus.
    virtual void messageBox(QWidget* parent, const QString& prompt, const QString& title) = 0;
    // Answers whether the caller will refuse a chosen name whatever the person says.
    using Refuses = std::function<bool(const QString& chosen)>;
    // Modal save dialog preset with fileName; on Cancel the preset comes back. Choosing
    // a file that exists asks whether to replace it, unless the caller refuses the name:
    // offering to replace a file that will not be written would be a false question.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& fileName,
                                 const Refuses& refuses) = 0;
    // Hands the address to the user's browser; false when nothing could open it.
    virtual bool openUrl(const QUrl& url) = 0;
};

class QtDesktop final : public Desktop
{
public:
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    void messageBox(QWidget* parent, const QString& prompt, const QString& title) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& fileName,
                         const Refuses& refuses) override;
    bool openUrl(const QUrl& url) override;
};

} // namespace runtime
