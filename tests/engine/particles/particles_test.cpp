/*
 * Runs particle effects from definition files through the real director and scene, one frame at a
 * time, and checks where their pictures come from, how many particles live, how they move and when
 * an effect ends. Helpers build PNG pictures, gzip and base64 data and definitions in memory, and
 * the fixture puts them in a scratch asset folder. A frame counts as 1/60 s, so the expected
 * numbers follow from a definition's rate, life and speed. The random generator is seeded before
 * any effect is made, which lets runs be compared exactly. Log lines are collected so that tests
 * can ask what was reported, or that nothing was.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/scene.h"

namespace {

using engine::Director;
using engine::ParticleSystem;
namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;
using Keys = std::vector<std::pair<std::string, std::string>>;

// --- building pictures and definitions ------------------------------------------

Bytes encodePng(int w, int h, const Bytes& rgba) {
    // The writer hands its output to the callback with the address of `png` as context. The
    // callback appends, so the result is right however the output is divided.
    Bytes png;
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            auto* bytes = static_cast<unsigned char*>(data);
            static_cast<Bytes*>(out)->insert(static_cast<Bytes*>(out)->end(), bytes, bytes + size);
        },
        &png, w, h, 4, rgba.data(), w * 4);
    return png;
}

// Compresses in a single call: the buffer is sized by deflateBound, which is enough for Z_FINISH
// to complete without a loop.
Bytes gzip(const Bytes& in) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    Bytes out(deflateBound(&z, uLong(in.size())));
    // zlib may declare its input pointer as non-const, but deflate only reads through it.
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = uInt(in.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    // Cuts the buffer from the upper bound to what was written; total_out is read before the
    // stream is ended.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Wrapped in short lines, as editors write it.
std::string base64(const Bytes& in) {
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Each step packs up to three bytes into 24 bits and writes them as four 6-bit digits; bytes
    // past the end count as zero and their digits become '='. A single byte 255 gives n =
    // 0xFF0000, the digits 63 and 48, and so "/w==".
    for (std::size_t i = 0; i < in.size(); i += 3) {
        const unsigned n = unsigned(in[i]) << 16 | (i + 1 < in.size() ? unsigned(in[i + 1]) << 8 : 0) |
                           (i + 2 < in.size() ? unsigned(in[i + 2]) : 0);
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += i + 1 < in.size() ? kAlphabet[n >> 6 & 63] : '=';
        out += i + 2 < in.size() ? kAlphabet[n & 63] : '=';
        // True at every fifteenth group, first at i = 42, so a line holds 45 bytes as 60
        // characters.
        if (i % 45 == 42) out += "\n\t";
    }
    return out;
}

// Values are put in as they stand, without XML escaping, so they must not contain markup. A value
// that is not a number can still be given to test how it is handled.
std::string plist(const Keys& keys) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : keys) {
        // Keys beginning with "texture" carry names or encoded data; the rest are written as
        // numbers.
        const char* type = key.starts_with("texture") ? "string" : "real";
        xml += "<key>" + key + "</key><" + type + ">" + value + "</" + type + ">\n";
    }
    return xml + "</dict>\n</plist>\n";
}

// A 2x2 picture with four different pixels, and a 4x4 opaque white one on disk.
const Bytes kEmbeddedPixels{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
// Encoded as PNG, then gzip, then base64, so a reader has to undo the steps in the opposite order.
// It must stay below kEmbeddedPixels, since constants in one file are initialised from top to
// bottom.
const std::string kEmbedded = base64(gzip(encodePng(2, 2, kEmbeddedPixels)));
// Differs from the embedded picture's width of 2, so a texture's width alone tells which picture
// was used.
constexpr int kDotSize = 4;

// --- fixture ------------------------------------------------------------------------

// Each test gets a fresh engine, seed 1, a running scene and an asset folder holding
// the committed definitions plus the picture "dot.png".
class Particles : public ::testing::Test {
protected:
    // The definitions are copied to a folder of this process, so tests can add, overwrite and
    // damage files without touching the committed ones.
    void SetUp() override {
        assets_ = fs::temp_directory_path() / ("particle_tests_" + std::to_string(getpid()));
        fs::remove_all(assets_);
        fs::copy(PARTICLE_TEST_DATA, assets_);
        const Bytes white(kDotSize * kDotSize * 4, 255);
        const Bytes png = encodePng(kDotSize, kDotSize, white);
        std::ofstream((assets_ / "dot.png").string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        // Comes last, when the asset folder is complete.
        restart(1);
    }
    void TearDown() override {
        Director::instance().reset();
        fs::remove_all(assets_);
    }

    // Also used within a test to run again from a known seed. The collected log lines are not
    // cleared, so they add up over restarts.
    void restart(std::uint64_t seed) {
        Director& d = Director::instance();
        d.reset();
        engine::Services services;
        services.logSink = [this](engine::LogLevel, std::string_view tag, std::string_view text) {
            logs_.emplace_back(std::string(tag) + ": " + std::string(text));
        };
        d.setServices(std::move(services));
        d.setAssetRoot(assets_.string());
        // Seeded before the scene and its effects exist, so their random draws all start from the
        // same state.
        d.random().reseed(seed);
        d.runWithScene(std::make_unique<engine::Scene>());
    }

    void write(const std::string& file, const std::string& text) { std::ofstream((assets_ / file).string()) << text; }

    // The scene owns the effect and the pointer is only borrowed: it must not be used once the
    // effect has removed itself or the engine is restarted.
    ParticleSystem* add(const std::string& file) {
        return Director::instance().runningScene()->addChild(ParticleSystem::create(file));
    }
    // Writes to the same file name at each call, so a second call replaces the first one's
    // definition on disk.
    ParticleSystem* add(const Keys& keys) {
        write("generated.plist", plist(keys));
        return add("generated.plist");
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::instance().frame();
    }

    // Looks only at lines tagged "Particles", so a message from another part of the engine cannot
    // satisfy a test.
    bool logged(const std::string& text) const {
        for (const std::string& line : logs_)
            if (line.starts_with("Particles: ") && line.find(text) != std::string::npos) return true;
        return false;
    }

    fs::path assets_;
    std::vector<std::string> logs_;
};

// --- textures -----------------------------------------------------------------------

TEST_F(Particles, NamedPictureComesThroughTheTextureCache) {
    ParticleSystem* burst = add("burst.plist");
    ASSERT_NE(burst->texture(), nullptr);
    // The same pointer, not just an equal picture: the effect shares the cache's texture.
    EXPECT_EQ(burst->texture(), Director::instance().textureCache().load("dot.png"));
    EXPECT_EQ(burst->texture()->width(), kDotSize);
    EXPECT_EQ(burst->blendFunc(), (engine::BlendFunc{1, 771}));
    EXPECT_TRUE(logs_.empty());
}

// One way of giving an effect its picture, and the width that shows which source was used.
struct TextureCase {
    const char* name;
    std::string fileName;
    std::string imageData;
    int width;  // 0: no texture, and a log line
};

// GoogleTest finds this by its name and argument type, and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const TextureCase& c, std::ostream* out) { *out << c.name; }

class EmbeddedTexture : public Particles, public ::testing::WithParamInterface<TextureCase> {};

TEST_P(EmbeddedTexture, StandsInForAMissingPicture) {
    const TextureCase& c = GetParam();
    Keys keys{{"maxParticles", "5"}, {"textureImageData", c.imageData}};
    // An empty name leaves the key out of the definition altogether, which is not the same as
    // naming a file that does not exist.
    if (!c.fileName.empty()) keys.emplace_back("textureFileName", c.fileName);
    ParticleSystem* system = add(keys);
    if (c.width == 0) {
        EXPECT_EQ(system->texture(), nullptr);
        // The log must name the definition file, so that the faulty effect can be found.
        EXPECT_TRUE(logged("generated.plist"));
        frames(60);
        EXPECT_GT(system->particleCount(), 0u) << "an effect without a picture still runs";
        return;
    }
    ASSERT_NE(system->texture(), nullptr);
    EXPECT_EQ(system->texture()->width(), c.width);
    // Only the embedded picture is 2 wide, so the pixel comparison is skipped when dot.png was
    // used.
    if (c.width == 2) {
        EXPECT_EQ(system->texture()->pixels(), kEmbeddedPixels);
    }
    EXPECT_TRUE(logs_.empty());
}

// With both a named and an embedded picture the named one wins if it exists, hence the width of
// dot.png in NamedPicturePresent. The last three fail at different stages: the text is not base64,
// the decoded bytes are a bare PNG without gzip, or the data stops halfway.
INSTANTIATE_TEST_SUITE_P(Forms, EmbeddedTexture,
                         ::testing::Values(TextureCase{"EmbeddedOnly", "", kEmbedded, 2},
                                           TextureCase{"NamedPictureMissing", "absent.png", kEmbedded, 2},
                                           TextureCase{"NamedPicturePresent", "dot.png", kEmbedded, kDotSize},
                                           TextureCase{"NotBase64", "absent.png", "*** not base64 ***", 0},
                                           TextureCase{"NotGzip", "", base64(encodePng(2, 2, kEmbeddedPixels)), 0},
                                           TextureCase{"TruncatedGzip", "", kEmbedded.substr(0, kEmbedded.size() / 2),
                                                       0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- definitions --------------------------------------------------------------------

class BrokenDefinition : public Particles, public ::testing::WithParamInterface<const char*> {};

// The effect is inactive and has no particles even after two seconds, yet it stays in the scene,
// unlike a finite burst that has run out. A caller holding the pointer can go on using it.
TEST_P(BrokenDefinition, GivesAnEmptyEffectThatStays) {
    ParticleSystem* system = add(GetParam());
    EXPECT_TRUE(logged(GetParam()));
    frames(120);
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->parent(), Director::instance().runningScene());
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenDefinition,
                         ::testing::Values("missing.plist", "malformed.plist", "not_a_plist.plist"));

// Only a regular file of sane size is read: anything else gives the empty effect, logged by
// name, and never a hang or a huge allocation.
TEST_F(Particles, DefinitionsThatAreNotRegularFilesOfSaneSizeAreRefused) {
    // A folder, a pipe with no writer, a link to a device that never ends, and a file one byte
    // over the limit. Opening the pipe the ordinary way would block, and reading the device to its
    // end would never finish.
    fs::create_directory(assets_ / "folder.plist");
    ASSERT_EQ(::mkfifo((assets_ / "fifo.plist").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", assets_ / "endless.plist");
    std::ofstream(assets_ / "huge.plist") << std::string(engine::kMaxParticleDefinitionSize + 1, ' ');
    for (const char* file : {"folder.plist", "fifo.plist", "endless.plist", "huge.plist"}) {
        SCOPED_TRACE(file);
        ParticleSystem* system = add(file);
        EXPECT_TRUE(logged(file));
        EXPECT_EQ(system->particleCount(), 0u);
    }
}

// The default rate is the pool over the life, 10 particles in 1 s, so after 60 frames the pool is
// full. The colour channels are added up: four times 1 gives 4. The 600 further frames, 10 s, show
// that the effect has no end by default.
TEST_F(Particles, MissingKeysTakeDefaults) {
    // Only maxParticles is usable: an endless, still, opaque white effect of life 1 s.
    ParticleSystem* system = add("sparse.plist");
    EXPECT_TRUE(logged("\"speed\" is not a number"));
    frames(60);
    ASSERT_EQ(system->particleCount(), 10u);
    for (const ParticleSystem::Particle& p : system->particles()) {
        EXPECT_EQ(p.position, engine::Vec2());
        EXPECT_FLOAT_EQ(p.color.r + p.color.g + p.color.b + p.color.a, 4);
        EXPECT_GT(p.size, 0);
    }
    frames(600);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->particleCount(), 10u);
}

// --- shared definitions -------------------------------------------------------------

TEST_F(Particles, EffectsOfOneFileShareItsDefinitionButMoveOnTheirOwn) {
    // The second effect starts 20 frames late. Ten frames on, the first has run its 0.5 s and
    // stopped with 30 particles, while the second is still active with 10: the definition is
    // shared, the state is not.
    ParticleSystem* first = add("burst.plist");
    frames(20);
    ParticleSystem* second = add("burst.plist");
    // Addresses are compared, so equal copies would not pass.
    EXPECT_EQ(&first->definition(), &second->definition());
    EXPECT_EQ(first->texture(), second->texture());
    frames(10);
    EXPECT_FALSE(first->isActive());
    EXPECT_EQ(first->particleCount(), 30u);
    EXPECT_TRUE(second->isActive());
    EXPECT_EQ(second->particleCount(), 10u);
}

TEST_F(Particles, ARewrittenDefinitionIsReadAgainAndAPurgeDropsIt) {
    // The same name and length, another pool.
    ParticleSystem* five = add(Keys{{"maxParticles", "5"}});
    // Writes over the file the first effect was made from. Neither the name nor the length shows
    // the change, so the definition cannot be reused on those alone.
    ParticleSystem* seven = add(Keys{{"maxParticles", "7"}});
    EXPECT_EQ(five->definition().maxParticles, 5);
    EXPECT_EQ(seven->definition().maxParticles, 7);
    // The new definition takes the old one's place under the name instead of being stored beside
    // it, while the first effect goes on with the old one.
    EXPECT_EQ(Director::instance().particleDefinitions().size(), 1u);

    Director::instance().purgeTextureCache();
    EXPECT_EQ(Director::instance().particleDefinitions().size(), 0u);
    frames(60);
    EXPECT_EQ(five->particleCount(), 5u) << "a live effect keeps its definition";
}

TEST_F(Particles, AReplacedSceneTakesTheDefinitionsOnlyItsEffectsUsed) {
    add("burst.plist");
    // Held by the test and never added to a scene, so replacing the scene does not destroy it and
    // its definition stays in use.
    const std::unique_ptr<ParticleSystem> kept = ParticleSystem::create("fountain.plist");
    Director::instance().replaceScene(std::make_unique<engine::Scene>());
    // The replacement takes effect only during the next frame: until then both definitions are
    // still there, and one frame later only the kept effect's is left.
    EXPECT_EQ(Director::instance().particleDefinitions().size(), 2u);
    frames(1);
    EXPECT_EQ(Director::instance().particleDefinitions().size(), 1u);
    EXPECT_EQ(ParticleSystem::create("fountain.plist")->texture(), kept->texture());
}

// --- emission and life --------------------------------------------------------------

TEST_F(Particles, FiniteBurstRemovesItselfWhenItsLastParticleDies) {
    // 60 particles a second for 0.5 s, each living exactly 1 s.
    ParticleSystem* burst = add("burst.plist");
    // 0.5 s is 30 frames: the effect is still active after 29 and stops at the 30th, with one
    // particle emitted in each.
    frames(29);
    EXPECT_TRUE(burst->isActive());
    frames(1);
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->particleCount(), 30u);
    // A particle born in frame k dies in frame k + 60. After frame 89 only the one born in frame
    // 30 is left, and it dies in frame 90.
    frames(59);
    EXPECT_EQ(burst->parent(), Director::instance().runningScene());
    EXPECT_EQ(burst->particleCount(), 1u);
    // Frame 90: removed while the frame runs, released at its end.
    const std::size_t before = Director::instance().runningScene()->children().size();
    frames(1);
    EXPECT_EQ(Director::instance().runningScene()->children().size(), before - 1);
}

TEST_F(Particles, EndlessEffectKeepsItsPoolFull) {
    ParticleSystem* fountain = add("fountain.plist");
    frames(60);
    // Checked after each single frame, so a gap of even one frame between a death and the new
    // particle that fills its place would show.
    for (int i = 0; i < 600; ++i) {
        frames(1);
        ASSERT_EQ(fountain->particleCount(), 60u) << "frame " << 61 + i;
    }
    EXPECT_TRUE(fountain->isActive());
}

// The number of particles and the life are texts because they go into the definition as they are.
struct RateCase {
    const char* maxParticles;
    const char* life;
    int frames;
    std::size_t count;
};

void PrintTo(const RateCase& c, std::ostream* out) {
    *out << c.maxParticles << " particles of life " << c.life << " s, " << c.frames << " frames";
}

class EmissionRate : public Particles, public ::testing::WithParamInterface<RateCase> {};

TEST_P(EmissionRate, IsMaxParticlesOverLife) {
    const RateCase& c = GetParam();
    // Only these two keys are given, so the rate must come from them: the pool divided by the
    // life.
    ParticleSystem* system = add(Keys{{"maxParticles", c.maxParticles}, {"particleLifespan", c.life}});
    frames(c.frames);
    EXPECT_EQ(system->particleCount(), c.count);
}

// The count is rate times time, rounded down and limited by the pool. 30 particles of life 1 s
// come at half a particle a frame, so 45 frames make 22.5 and 22 are seen. 4 particles of life 10
// s come at 0.4 a second, which fills the pool at frame 600.
INSTANTIATE_TEST_SUITE_P(Rates, EmissionRate,
                         ::testing::Values(RateCase{"60", "1", 45, 45},    // one a frame
                                           RateCase{"30", "1", 45, 22},    // one every other frame
                                           RateCase{"180", "1", 20, 60},   // three a frame
                                           RateCase{"10", "0.5", 15, 5},   // 20 a second
                                           RateCase{"4", "10", 600, 4}));  // never past the pool

// --- motion -------------------------------------------------------------------------

struct MotionCase {
    // The keys a case adds to the common ones, and where its particle should be one second after
    // it appears.
    const char* name;
    Keys keys;
    engine::Vec2 position;
    // Wider where there is acceleration: motion worked out in steps can differ from the exact
    // curve. At 60 units per second squared and 1/60 s steps, changing the speed once a step can
    // be 60 / 60 / 2 = 0.5 off after one second.
    float tolerance;
};

void PrintTo(const MotionCase& c, std::ostream* out) { *out << c.name; }

class Motion : public Particles, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(Motion, FollowsTheDefinition) {
    // One particle of life 2 s, appearing at frame 120, watched for 1 s.
    Keys keys{{"maxParticles", "1"}, {"particleLifespan", "2"}};
    keys.insert(keys.end(), GetParam().keys.begin(), GetParam().keys.end());
    ParticleSystem* system = add(keys);
    // One particle per 2 s of life is a rate of 0.5 a second, so the first is complete at 2 s,
    // frame 120. The assertion also guards the index 0 used below.
    frames(120);
    ASSERT_EQ(system->particleCount(), 1u);
    frames(60);
    const engine::Vec2 p = system->particles()[0].position;
    EXPECT_NEAR(p.x, GetParam().position.x, GetParam().tolerance);
    EXPECT_NEAR(p.y, GetParam().position.y, GetParam().tolerance);
}

// The positions are worked out for one second. Gravity gives x = 30 and y = -60 / 2 = -30; the
// outward push gives 30 + 60 / 2 = 60. In the last case the radius has shrunk halfway from 100 to
// 50 and the angle has gone from 0 to 90 degrees, which is (0, 50).
INSTANTIATE_TEST_SUITE_P(
    Modes, Motion,
    ::testing::Values(
        MotionCase{"NinetyDegreesIsUp", {{"angle", "90"}, {"speed", "30"}}, {0, 30}, 0.01f},
        MotionCase{"Gravity", {{"angle", "0"}, {"speed", "30"}, {"gravityy", "-60"}}, {30, -30}, 0.6f},
        MotionCase{
            "RadialPushesOutward", {{"angle", "0"}, {"speed", "30"}, {"radialAcceleration", "60"}}, {60, 0}, 1.2f},
        MotionCase{
            "RadiusShrinksAndTurnsAntiClockwise",
            {{"emitterType", "1"}, {"angle", "0"}, {"maxRadius", "100"}, {"minRadius", "0"}, {"rotatePerSecond", "90"}},
            {0, 50},
            0.01f}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the sideways push the particle would be at (30, 0) after its first second. Turning
// anti-clockwise bends the path up and back, so the test asks only for a clear rise and a smaller
// x instead of an exact point.
TEST_F(Particles, TangentialAccelerationTurnsAntiClockwise) {
    ParticleSystem* system = add(Keys{{"maxParticles", "1"},
                                      {"particleLifespan", "2"},
                                      {"angle", "0"},
                                      {"speed", "30"},
                                      {"tangentialAcceleration", "60"}});
    frames(180);
    ASSERT_EQ(system->particleCount(), 1u);
    EXPECT_GT(system->particles()[0].position.y, 10);
    EXPECT_LT(system->particles()[0].position.x, 30);
}

// Start and finish values differ in each property except green, so halfway through, each should be
// at its mean: size (10 + 30) / 2 = 20, rotation 90, and red, blue and alpha 0.5.
TEST_F(Particles, ColourSizeAndRotationMoveLinearlyOverLife) {
    ParticleSystem* system = add(Keys{{"maxParticles", "1"},
                                      {"particleLifespan", "2"},
                                      {"startColorRed", "1"},
                                      {"startColorGreen", "0"},
                                      {"startColorBlue", "0"},
                                      {"startColorAlpha", "1"},
                                      {"finishColorRed", "0"},
                                      {"finishColorGreen", "0"},
                                      {"finishColorBlue", "1"},
                                      {"finishColorAlpha", "0"},
                                      {"startParticleSize", "10"},
                                      {"finishParticleSize", "30"},
                                      {"rotationStart", "0"},
                                      {"rotationEnd", "180"}});
    // The particle appears at frame 120 and lives for 120 frames, so frame 180 is its midpoint.
    frames(180);  // half its life
    const ParticleSystem::Particle& p = system->particles()[0];
    EXPECT_NEAR(p.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.g, 0.0f, 1e-4f);
    EXPECT_NEAR(p.color.b, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(p.size, 20, 1e-3f);
    EXPECT_NEAR(p.rotation, 90, 1e-3f);
}

// --- determinism --------------------------------------------------------------------

class Determinism : public Particles, public ::testing::WithParamInterface<const char*> {
protected:
    // Restarts the engine so that nothing carries over from an earlier run, and copies the
    // particles out, since the effect is gone after the next restart.
    std::vector<ParticleSystem::Particle> run(std::uint64_t seed) {
        restart(seed);
        ParticleSystem* system = add(GetParam());
        frames(150);
        const auto particles = system->particles();
        return {particles.begin(), particles.end()};
    }
};

// Compares with exact equality, without a tolerance, because the runs must agree to the bit.
// Passing both ends makes lists of different length unequal.
bool same(const std::vector<ParticleSystem::Particle>& a, const std::vector<ParticleSystem::Particle>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& p, const auto& q) {
        return p.position == q.position && p.size == q.size && p.rotation == q.rotation && p.color.r == q.color.r &&
               p.color.g == q.color.g && p.color.b == q.color.b && p.color.a == q.color.a;
    });
}

TEST_P(Determinism, SameSeedSameParticles) {
    const auto first = run(7);
    // Two empty runs would count as the same and prove nothing. The other seed below shows that
    // the comparison can also fail.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(same(first, run(7)));
    EXPECT_FALSE(same(first, run(8)));
}

INSTANTIATE_TEST_SUITE_P(Files, Determinism, ::testing::Values("fountain.plist", "swirl.plist"));

// The motion is worked out when the particles are read; read in every update or only now and
// then, after steps of changing length, they must come out the same to the bit. The slow
// fountain's particles outlive the steps a system keeps.
TEST_F(Particles, MotionReadNowAndThenIsTheMotionOfEveryUpdate) {
    // 40 particles over 100 s is 0.4 a second. The 3000 updates below last about 59 s, so some 23
    // particles are born and, with lives near 100 s, they stay alive through steps taken long
    // before the final read.
    write("slow.plist", plist({{"maxParticles", "40"},
                               {"particleLifespan", "100"},
                               {"particleLifespanVariance", "20"},
                               {"angleVariance", "180"},
                               {"speed", "20"},
                               {"gravityy", "-3"},
                               {"radialAcceleration", "2"},
                               {"tangentialAcceleration", "1"},
                               {"startParticleSize", "8"},
                               {"finishParticleSize", "2"},
                               {"rotationEnd", "90"},
                               {"finishColorAlpha", "0"},
                               {"textureFileName", "dot.png"}}));
    for (const char* file : {"fountain.plist", "swirl.plist", "slow.plist"}) {
        SCOPED_TRACE(file);
        const auto run = [&](int readEvery) {
            // Each run begins again from seed 3, so the moments of reading are the only difference
            // between runs.
            restart(3);
            ParticleSystem* system = add(file);
            for (int u = 1; u <= 3000; ++u) {
                // Called directly instead of through the director, so the test can choose the
                // step: 1/60 s plus 0 to 6 ms in a cycle of seven.
                system->update(float(1.0 / 60 + (u % 7) * 0.001));
                // The result is dropped on purpose: reading is what makes the motion be worked
                // out.
                if (u % readEvery == 0) system->particles();
            }
            const auto particles = system->particles();
            return std::vector<ParticleSystem::Particle>(particles.begin(), particles.end());
        };
        const auto everyUpdate = run(1);
        ASSERT_FALSE(everyUpdate.empty());
        // 97 leaves long and uneven stretches between reads, the last one 90 updates long. 5000 is
        // more than the number of updates, so that run reads only once, at the very end.
        EXPECT_TRUE(same(everyUpdate, run(97)));
        EXPECT_TRUE(same(everyUpdate, run(5000)));
    }
}

}  // namespace
