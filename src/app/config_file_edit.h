// A change of one setting in the text of a config file, keeping every other
// line and comment as the user wrote them.
#pragma once

#include <optional>
#include <string>

namespace mrv {

// The text with the setting `key` (any letter case, blanks around it) set
// to `value`: its first line rewritten as "key = value", later ones of the
// same key dropped, or a new line at the end when there is none. Without a
// value, every line of the key is removed.
std::string withSetting(const std::string& text, const std::string& key,
                        const std::optional<std::string>& value);

}  // namespace mrv
