/*
 * Plays the desktop's dialogs from the queues and lists its header declares. Each call first
 * records what it was shown and then takes the front queued answer, or falls back when none is
 * queued.
 */
#include "tests/support/scripted_desktop.h"

namespace test_support {

QString ScriptedDesktop::inputBox(QWidget*, const QString& prompt, const QString& title,
                                  const QString& defaultText)
{
    ++inputBoxes;
    inputPrompts.append(prompt + QLatin1Char('|') + title + QLatin1Char('|') + defaultText);
    // With nothing queued, the input box returns an empty string, the same as Cancel.
    if (inputAnswers.empty())
        return {};
    QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

void ScriptedDesktop::messageBox(QWidget*, const QString& prompt, const QString& title)
{
    messages.append({prompt, title});
}

QString ScriptedDesktop::saveFileName(QWidget*, const QString& title, const QString& fileName,
                                      const Refuses&)
{
    saveTitles.append(title);
    savePresets.append(fileName);
    if (saveAnswers.empty())
        return fileName;
    QString answer = saveAnswers.front();
    saveAnswers.pop_front();
    // A null answer or an empty queue gives back the preset file name.
    return answer.isNull() ? fileName : answer;
}

bool ScriptedDesktop::openUrl(const QUrl& url)
{
    openedUrls.append(url);
    return true;
}

} // namespace test_support
