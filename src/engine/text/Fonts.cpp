/*
 * Finds installed fonts by file name and shares the opened faces across the process. The first
 * call of `Find` builds the shelf, which scans the font folders and notes the files without
 * opening them. A face is opened at its first lookup and kept from then on. `FindOrDefault` and
 * `ForCharacter` both go through `Find` and walk the same ordered list of fallbacks.
 */
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/text/Font.h"

#include <array>
#include <cstdlib>
#include <map>

namespace fs = std::filesystem;

namespace {

/// The game's font, then those that stand in for the characters it lacks.
constexpr std::array<std::string_view, 10> kFontsInOrder{
    "Quicksand-Bold",    "NotoSans-Bold",           "NotoSansArabic-Bold",  "NotoSansHebrew-Bold",
    "NotoSansThai-Bold", "NotoSansDevanagari-Bold", "NotoSansSymbols-Bold", "NotoSansSymbols2-Regular",
    "NotoSansCJK-Bold",  "DejaVuSans-Bold"};

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // `getenv` gives null for an unset variable, and a string must not be made from that.
    return value ? value : "";
}

std::vector<fs::path> FontFolders() {
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"};
    // An unset variable leaves an empty part, which the split drops: ":/a:/b" yields two folders.
    const std::string dataFolders = Environment("XDG_DATA_HOME") + ':' + Environment("XDG_DATA_DIRS");
    for (const std::string& data : Strings::Split(dataFolders, ':', Strings::Empty::Drop)) {
        folders.push_back(fs::path(data) / "fonts");
    }
    if (const fs::path home = Environment("HOME"); !home.empty()) {
        folders.insert(folders.end(), {home / ".local/share/fonts", home / ".fonts"});
    }
    return folders;
}

/// The installed font files, each opened when first asked for.
class FontShelf {
public:
    FontShelf() {
        for (const fs::path& folder : FontFolders()) AddFolder(folder);
    }

    const FontFace* Find(std::string_view name) {
        const auto found = fonts.find(name);
        if (found == fonts.end()) return nullptr;
        Installed& font = found->second;
        if (!font.wasTried) font.face = FontFace::Open(font.file);
        // A file that failed to open is remembered too, so it is not read again at every lookup.
        font.wasTried = true;
        return font.face.get();
    }

private:
    struct Installed {
        fs::path file;
        bool wasTried = false;
        std::unique_ptr<FontFace> face;
    };

    void AddFolder(const fs::path& folder) {
        std::error_code error;
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        // A missing folder sets the error at once and skips the loop. An error on the way ends the
        // scan of this folder but keeps what was found.
        for (; !error && entry != fs::end(entry); entry.increment(error)) {
            const fs::path& file = entry->path();
            const fs::path extension = file.extension();
            if (extension == ".ttf" || extension == ".otf" || extension == ".ttc") {
                // The first file of a name wins, so the order of `FontFolders` is one of
                // precedence. The same name with another extension is passed over as well.
                fonts.try_emplace(file.stem().string(), Installed{file});
            }
        }
    }

    // `std::less<>` allows a lookup by `string_view` without building a string.
    std::map<std::string, Installed, std::less<>> fonts;
};

}  // namespace

const FontFace* Fonts::Find(std::string_view name) {
    static FontShelf shelf;
    return shelf.Find(name);
}

const FontFace* Fonts::FindOrDefault(std::string_view name) {
    if (const FontFace* face = Find(name)) return face;
    // An empty name is a plain request for the default and needs no warning.
    if (!name.empty()) Log::Warning("The font {} is not installed", name);
    for (const std::string_view fallback : kFontsInOrder) {
        if (const FontFace* face = Find(fallback)) return face;
    }
    Log::Fault("No font is installed; the game needs the packages fonts-quicksand and fonts-noto-core");
    return nullptr;
}

const FontFace& Fonts::ForCharacter(char32_t code, const FontFace& preferred) {
    // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter): callers pass a face of the cache, which outlives them
    if (preferred.Has(code)) return preferred;
    // `Find` opens each font it reaches, so a character covered only late in the list opens the
    // installed ones before it.
    for (const std::string_view name : kFontsInOrder) {
        if (const FontFace* face = Find(name); face && face->Has(code)) return *face;
    }
    return preferred;  // NOLINT(bugprone-return-const-ref-from-parameter): as above
}
