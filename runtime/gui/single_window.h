#pragma once

#include "runtime/gui/plain_text.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace runtime {

namespace detail {

// Hands a window its close event itself, so that the moment the window's own close
// handling has run it is known whether the close was accepted. Qt deletes a closed
// window only when control returns to the event loop; the owner must not treat it as
// existing in between.
class CloseWatch final : public QObject
{
public:
    CloseWatch(QWidget* window, std::function<void(bool)> closing, std::function<void()> accepted,
               std::function<void()> hiding)
        : QObject(window), m_closing(std::move(closing)), m_accepted(std::move(accepted)),
          m_hiding(std::move(hiding))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent())
            return false;
        if (event->type() == QEvent::Hide) {
            m_hiding();
            return false;
        }
        if (event->type() != QEvent::Close)
            return false;
        // Copies: a window that deletes itself while closing takes this watch with it.
        const QPointer<QObject> alive = watched;
        const auto closing = m_closing;
        const auto accepted = m_accepted;
        closing(true);
        watched->event(event);
        closing(false);
        if (alive && event->isAccepted())
            accepted();
        return true; // delivered above; it must not run a second time
    }

private:
    std::function<void(bool)> m_closing;
    std::function<void()> m_accepted;
    std::function<void()> m_hiding;
};

} // namespace detail

// A secondary window that exists at most once, made when first asked for. create()
// makes it from its design unless it exists, show() also makes it visible and active,
// destroy() closes it (its close handling runs) and deletes it before returning. The
// close box destroys it too: from the moment its close is accepted it no longer exists
// for its owner, and the next create() makes a new one. Every label of the window shows
// plain text.
template <class W> class SingleWindow
{
public:
    using Factory = std::function<W*()>;

    explicit SingleWindow(Factory factory) : m_factory(std::move(factory)) {}
    SingleWindow(const SingleWindow&) = delete;
    SingleWindow& operator=(const SingleWindow&) = delete;

    // The owner is going away: the window is destroyed without its close handling,
    // which may call back into the owner. An owner that wants that handling destroys
    // its windows while it is still whole.
    ~SingleWindow()
    {
        for (const QPointer<W>& closed : std::as_const(m_closed))
            delete closed.data();
        delete m_window.data();
    }

    bool exists() const { return !m_window.isNull(); }
    W* get() const { return m_window.data(); }

    W& create()
    {
        if (!m_window) {
            W* window = m_factory();
            window->setAttribute(Qt::WA_DeleteOnClose);
            showLabelsAsPlainText(window);
            new detail::CloseWatch(
                window, [this](bool underWay) { m_closeUnderWay = underWay; },
                [this, window] { closed(window); },
                // Qt hides a window from ~QWidget too, when it is no longer a W.
                [this, widget = static_cast<QWidget*>(window)] {
                    if (W* alive = qobject_cast<W*>(widget))
                        hidden(alive);
                });
            m_window = window;
            m_placeKept = false;
        }
        return *m_window;
    }

    // The window comes back in front and active however it was left: a window that was
    // only hidden reappears at its last place, and a minimised one comes back normal,
    // which it would not do by being shown again. Under X11 a window manager places a
    // window that was hidden anew unless the window asks for its place; the place asked
    // for is that of the window's inside, which the window system knows without the
    // frame that the window manager adds.
    W& show()
    {
        W& w = create();
        if (m_placeKept && !w.isVisible() && w.windowHandle())
            w.windowHandle()->setPosition(m_place);
        if (w.isMinimized())
            w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
        w.show();
        w.raise();
        w.activateWindow();
        return w;
    }

    void destroy()
    {
        if (!m_window || m_closeUnderWay)
            return;
        QPointer<W> window = m_window;
        window->close();
        delete window.data(); // close() only schedules the deletion; destroy finishes it now
        m_window = nullptr;
    }

private:
    void hidden(W* window)
    {
        if (window != m_window)
            return;
        m_place = window->geometry().topLeft();
        m_placeKept = true;
    }

    void closed(W* window)
    {
        if (window != m_window)
            return;
        m_closed.removeAll(nullptr);
        m_closed.append(m_window);
        m_window = nullptr;
    }

    Factory m_factory;
    QPointer<W> m_window;
    QList<QPointer<W>> m_closed; // accepted their close; Qt deletes them shortly
    bool m_closeUnderWay = false;
    QPoint m_place; // of the window's inside, when the window was last hidden
    bool m_placeKept = false;
};

} // namespace runtime
