#pragma once

#include "runtime/gui/desktop.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>

namespace test_support {

// Answers input boxes and save dialogs from queues and remembers every message box,
// save dialog and opened address, so tests can check what the player would have seen.
class ScriptedDesktop final : public runtime::Desktop
{
public:
    struct Message
    {
        QString prompt;
        QString title;
    };

    std::deque<QString> inputAnswers; // an empty string stands for Cancel
    std::deque<QString> saveAnswers;  // a null QString stands for Cancel
    QList<Message> messages;
    QList<QUrl> openedUrls;
    QStringList inputPrompts;
    int inputBoxes = 0;
    QStringList saveTitles;  // of each save dialog shown
    QStringList savePresets; // the file name each one opened with

    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    void messageBox(QWidget* parent, const QString& prompt, const QString& title) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& fileName,
                         const Refuses& refuses) override;
    bool openUrl(const QUrl& url) override;
};

} // namespace test_support
