/*
 * Finds the picture for a particle definition. A picture file named by the definition is tried
 * first, beside the definition file; failing that, the picture embedded in the definition is
 * unpacked from base64, inflated and decoded to RGBA. Each failure returns null and leaves its
 * reason in the caller's problem string.
 */
#include "engine/particle_texture.h"

#include <optional>
#include <vector>

#include <stb/stb_image.h>

#include "engine/director.h"
#include "inflate.h"

namespace engine {

namespace {

using Bytes = std::vector<unsigned char>;

// Bounds what a corrupt or hostile stream may inflate to.
constexpr std::size_t kMaxInflatedSize = 64u << 20;

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Editors wrap the data in lines, so white space is skipped; decoding stops at padding.
std::optional<Bytes> decodeBase64(std::string_view text) {
    Bytes out;
    // Four characters carry three bytes; this is only a reservation, so skipped line breaks merely
    // make it generous.
    out.reserve(text.size() / 4 * 3);
    unsigned bits = 0;
    int pending = 0;  // sextets in `bits`
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') break;
        const int v = base64Value(c);
        if (v < 0) return std::nullopt;
        bits = (bits << 6) | unsigned(v);
        if (++pending == 4) {
            out.push_back((bits >> 16) & 0xFF);
            out.push_back((bits >> 8) & 0xFF);
            out.push_back(bits & 0xFF);
            bits = 0;
            pending = 0;
        }
    }
    // A lone sextet holds six bits, too few for a byte, so the text was cut short.
    if (pending == 1) return std::nullopt;
    // Two sextets hold 12 bits and three hold 18; the surplus low bits are dropped. "TQ==" gives
    // 19 and 16, so bits is 1232, and 1232 >> 4 is 77, the letter M.
    if (pending >= 2) out.push_back((bits >> (pending == 2 ? 4 : 10)) & 0xFF);
    if (pending == 3) out.push_back((bits >> 2) & 0xFF);
    return out;
}

// The named picture sits beside the definition file.
std::string besideDefinition(const std::string& plistFile, const std::string& picture) {
    const auto slash = plistFile.find_last_of('/');
    return slash == std::string::npos ? picture : plistFile.substr(0, slash + 1) + picture;
}

}  // namespace

std::shared_ptr<Texture> decodeEmbeddedTexture(const std::string& name, std::string_view base64, std::string& problem) {
    const std::optional<Bytes> packed = decodeBase64(base64);
    if (!packed) {
        problem = "embedded picture is not base64";
        return nullptr;
    }
    const std::optional<Bytes> file = inflateStream(*packed, kMaxInflatedSize);
    if (!file) {
        problem = "embedded picture is not gzip data";
        return nullptr;
    }
    int w = 0, h = 0, comp = 0;
    // Reads only the header, so that an oversized picture is refused before memory for its pixels
    // is allocated.
    if (!stbi_info_from_memory(file->data(), int(file->size()), &w, &h, &comp)) {
        problem = "embedded picture does not decode";
        return nullptr;
    }
    if (w > kMaxTextureSide || h > kMaxTextureSide) {
        problem = "embedded picture is larger than " + std::to_string(kMaxTextureSide) + " on a side";
        return nullptr;
    }
    // The final 4 asks for RGBA whatever the file holds; comp still reports the file's own channel
    // count, so sizes below use 4.
    unsigned char* pixels = stbi_load_from_memory(file->data(), int(file->size()), &w, &h, &comp, 4);
    // The decoder writes w and h again, so the limit is checked on the values that size the copy.
    // Freeing null does nothing.
    if (!pixels || w > kMaxTextureSide || h > kMaxTextureSide) {
        stbi_image_free(pixels);
        problem = "embedded picture does not decode";
        return nullptr;
    }
    Bytes rgba(pixels, pixels + std::size_t(w) * std::size_t(h) * 4);
    stbi_image_free(pixels);
    return std::make_shared<Texture>(name, w, h, std::move(rgba));
}

std::shared_ptr<Texture> loadParticleTexture(const ParticleDefinition& definition, const std::string& plistFile,
                                             std::string& problem) {
    Director& director = Director::instance();
    const bool named = !definition.textureFileName.empty();
    // This also names an embedded texture: the picture's path when one is given, otherwise the
    // definition's own path.
    const std::string file = named ? besideDefinition(plistFile, definition.textureFileName) : plistFile;
    // Looked up first so that a missing file falls through without the cache's log line.
    if (named && director.assets().probe(file, 0, 0).status == AssetStatus::Read)
        if (auto texture = director.textureCache().load(file)) return texture;
    // Reached when no picture is named, or when the named one cannot be read or loaded.
    if (!definition.textureImageData.empty()) return decodeEmbeddedTexture(file, definition.textureImageData, problem);
    problem = named ? "picture \"" + file + "\" not found" : "no picture";
    return nullptr;
}

}  // namespace engine
