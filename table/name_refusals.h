#pragma once

#include "players/player_session.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace table {

// The lines that say why a name typed at the name prompt was refused. The name is shown
// as typed, between quote marks; a very long one is shortened in the middle, and a
// control character in it shows as its picture.

// New Player: the name belongs to a player on file.
QString nameTaken(const QString& name);

// Change Player: no player on file has the name.
QString nameUnknown(const QString& name);

// The accounts file cannot hold the characters given (UTF-8, as the player session
// lists them).
QString unstorableName(const QString& name, const std::vector<std::string>& characters);

// The name holds the control characters given (UTF-8, as the player session lists them):
// a line break, a tab, an escape.
QString unshowableName(const QString& name, const std::vector<std::string>& characters);

// Why the session refused a name for the characters it holds (unshowableName or
// unstorableName), or nothing when it took the name.
std::optional<QString> refusedName(const QString& name, const players::SessionResult& result);

} // namespace table
