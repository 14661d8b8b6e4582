#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

namespace runtime {

// A secondary window that exists at most once. load() creates it from its design,
// show() also makes it visible and active, unload() closes it (its close handling
// runs) and destroys it before returning. The close box unloads it too.
template <class W>
class Form
{
public:
    using Factory = std::function<W*()>;

    explicit Form(Factory factory) : m_factory(std::move(factory)) {}
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form() { unload(); }

    bool isLoaded() const { return !m_window.isNull(); }
    W* get() const { return m_window.data(); }

    W& load()
    {
        if (!m_window) {
            m_window = m_factory();
            m_window->setAttribute(Qt::WA_DeleteOnClose);
        }
        return *m_window;
    }

    W& show()
    {
        W& w = load();
        w.show();
        w.raise();
        w.activateWindow();
        return w;
    }

    void unload()
    {
        if (!m_window || m_unloading)
            return;
        m_unloading = true;
        QPointer<W> window = m_window;
        window->close();
        delete window.data(); // close() only schedules the deletion; unload finishes it now
        m_window = nullptr;
        m_unloading = false;
    }

private:
    Factory m_factory;
    QPointer<W> m_window;
    bool m_unloading = false;
};

} // namespace runtime
