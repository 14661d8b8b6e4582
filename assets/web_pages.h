#pragma once

#include <QLatin1String>
#include <QString>

namespace assets {

// The maker's web site: the farewell picture shows its host, and the About and farewell
// windows open its pages in the browser. The name is one reserved for examples.
inline constexpr QLatin1String kWebHost("www.quorvane.example");

inline QString homePage()
{
    return QLatin1String("http://") + kWebHost + QLatin1Char('/');
}

// The game reads no version itself: the player reads this page.
inline QString versionPage()
{
    return homePage() + QLatin1String("zarq/version.html");
}

} // namespace assets
