/*
 * Maps between pitch classes and the names the program uses for them, by exact lookup in the
 * twelve-entry tables. It also builds and reads marker operation names, made of a prefix, a key
 * suffix and an optional "root".
 */
#include "pitch.h"

#include <algorithm>
#include <cctype>

namespace tonvista {

namespace {

std::optional<int> indexOf(const std::array<std::string_view, kKeyCount> &names, std::string_view name)
{
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end())
        return std::nullopt;
    // The table index is the pitch class, so "dis" gives 3.
    return static_cast<int>(it - names.begin());
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    // substr clamps to the text's length, so a prefix longer than the text simply fails to match.
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

std::optional<int> pitchFromSuffix(std::string_view suffix)
{
    return indexOf(kKeySuffixes, suffix);
}

std::optional<int> pitchFromNoteName(std::string_view name)
{
    return indexOf(kNoteNames, name);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    // The four-iterator std::equal returns false when the lengths differ; the unsigned char casts
    // keep tolower's argument in range for bytes above 127.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string markerName(std::string_view prefix, Marker marker)
{
    std::string name(prefix);
    name += KeySuffix(marker.pitch);
    if (marker.root)
        name += "root";
    return name;
}

std::optional<Marker> parseMarker(std::string_view name)
{
    // "print" before "draw" is no matter: neither is a prefix of the other.
    for (std::string_view prefix : {"draw", "print"}) {
        if (startsWith(name, prefix)) {
            name.remove_prefix(prefix.size());
            break;
        }
    }
    Marker marker;
    constexpr std::string_view rootTag = "root";
    // The strictly-greater test leaves a bare "root" unstripped, so it then fails the suffix
    // lookup; "printcisroot" becomes "cisroot", then pitch 1 with root set.
    if (name.size() > rootTag.size() && name.substr(name.size() - rootTag.size()) == rootTag) {
        marker.root = true;
        name.remove_suffix(rootTag.size());
    }
    const auto pitch = pitchFromSuffix(name);
    if (!pitch)
        return std::nullopt;
    marker.pitch = *pitch;
    return marker;
}

} // namespace tonvista
