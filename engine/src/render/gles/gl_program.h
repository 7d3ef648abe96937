#pragma once

namespace engine::render {

// The one shader pair of the scene renderer: target pixels (origin top left) to clip
// space, texture times vertex colour.
class GlProgram {
public:
    static constexpr unsigned kPosition = 0;
    static constexpr unsigned kTexCoord = 1;
    static constexpr unsigned kColor = 2;

    // Builds the program in the current context; ok() is false (and the reason logged) when
    // the driver refuses it.
    GlProgram();
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool ok() const { return program_ != 0; }
    // Makes it current for a surface of the given pixels.
    void use(int width, int height) const;
    // The context it lived in has gone: its name is forgotten, not deleted.
    void abandon() { program_ = 0; }

private:
    unsigned program_ = 0;
    int target_ = -1;
    int sampler_ = -1;
};

}  // namespace engine::render
