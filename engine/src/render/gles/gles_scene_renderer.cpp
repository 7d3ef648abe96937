/*
 * Draws a scene through OpenGL ES 2.0, joining consecutive quads of the same texture and blending
 * into one draw call. render() sets the GL state, then walks the scene with this object as the
 * sink; quad() collects vertices, and flush() sends them when the texture or blending changes, the
 * batch is full or the walk ends. Scene order is kept, since only neighbours are joined. The
 * context must be current for construction, drawing and destruction.
 */
#include "engine/render/gles_scene_renderer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include <GLES2/gl2.h>

#include "../pixel_snap.h"
#include "engine/render/scene_walker.h"
#include "gl_program.h"
#include "gl_texture_uploads.h"

namespace engine::render {

namespace {

// Indices are 16-bit in ES 2.0: a batch holds at most this many quads.
constexpr std::size_t kBatchQuads = 4096;

// With alpha 0.5, additive light adds half the source colour to the target. Ordinary blending of
// alpha 0.5 over 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75.
void setBlend(Blend blend) {
    // Colour as SDL blends it; the target's alpha grows as under SDL's blending and is
    // kept under additive light.
    if (blend == Blend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

GlesSceneRenderer::GlesSceneRenderer(int width, int height)
    : width_(width),
      height_(height),
      program_(std::make_unique<GlProgram>()),
      uploads_(std::make_unique<GlTextureUploads>()) {
    createBuffers();
    vertices_.reserve(kBatchQuads * 4);
}

// The buffers go here, the program and textures with their members afterwards, all in the context
// that is current.
GlesSceneRenderer::~GlesSceneRenderer() {
    const GLuint buffers[] = {vertexBuffer_, indexBuffer_};
    glDeleteBuffers(2, buffers);
}

bool GlesSceneRenderer::ok() const { return program_->ok(); }

// No GL call is needed: the next render() reads the size for the viewport, the shader and the
// scene's mapping.
void GlesSceneRenderer::resize(int width, int height) {
    width_ = width;
    height_ = height;
}

std::size_t GlesSceneRenderer::textureCount() const { return uploads_->size(); }

// Each quad is two triangles sharing the diagonal from corner 0 to 2: quad 1 gets 4, 5, 6 and 4,
// 6, 7. The pattern is the same for every batch, so it is filled once. The highest index is 4096 *
// 4 - 1 = 16383, well within 16 bits.
void GlesSceneRenderer::createBuffers() {
    std::vector<std::uint16_t> indices;
    indices.reserve(kBatchQuads * 6);
    for (std::size_t q = 0; q < kBatchQuads; ++q)
        for (std::size_t i : {0, 1, 2, 0, 2, 3}) indices.push_back(std::uint16_t(q * 4 + i));
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    vertexBuffer_ = buffers[0];
    indexBuffer_ = buffers[1];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof indices[0]), indices.data(),
                 GL_STATIC_DRAW);
}

void GlesSceneRenderer::restoreContext() {
    // Must come before the assignment, which destroys the old GlProgram: its destructor would
    // delete a name that the new context may have given to the new program. The old buffer names
    // are simply overwritten for the same reason.
    program_->abandon();
    program_ = std::make_unique<GlProgram>();
    createBuffers();
    uploads_->reupload();
}

void GlesSceneRenderer::bindState() {
    // The context is the host's: everything this renderer relies on is set every frame.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    // Clearing obeys the scissor test and the colour mask, so both are reset above.
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    program_->use(width_, height_);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // Each attribute pointer remembers the buffer bound to GL_ARRAY_BUFFER at the time of the
    // call, so the vertex buffer is bound first. flush() later replaces its contents, not its
    // name, and the pointers stay good.
    const auto stride = GLsizei(sizeof(Vertex));
    glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    // Normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    for (GLuint a : {GlProgram::kPosition, GlProgram::kTexCoord, GlProgram::kColor}) glEnableVertexAttribArray(a);
}

void GlesSceneRenderer::render(const Scene& scene) {
    if (!ok()) return;
    drawCalls_ = 0;
    bindState();
    walkScene(scene, designToTarget(Director::instance().winSize(), width_, height_),
              Size{float(width_), float(height_)}, *this);
    flush();
    // Only after the last flush(), so that no texture still waiting in the batch is deleted.
    uploads_->dropExpired();
}

void GlesSceneRenderer::quad(const std::shared_ptr<Texture>& texture, const Quad& unsnapped, Blend blend) {
    const GLuint t = uploads_->get(texture);
    if (!t) return;
    const Quad q = snapUpright(unsnapped);
    // flush() draws with the old texture and blending, so it runs before they change. After a
    // flush batchTexture_ is 0, which no drawable quad has, so the next one starts a batch here.
    if (t != batchTexture_ || blend != batchBlend_ || vertices_.size() == kBatchQuads * 4) {
        flush();
        batchTexture_ = t;
        batchBlend_ = blend;
    }
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(
            {q.corner[i].x, q.corner[i].y, q.uv[i].x, q.uv[i].y, q.color.r, q.color.g, q.color.b, q.color.a});
}

void GlesSceneRenderer::flush() {
    if (!vertices_.empty()) {
        // An upload in get() may have left another texture bound since the batch began.
        glBindTexture(GL_TEXTURE_2D, batchTexture_);
        setBlend(batchBlend_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
        // Four vertices make six indices: 3 quads are 12 vertices and 18 indices. The null pointer
        // is offset 0 in the bound index buffer.
        glDrawElements(GL_TRIANGLES, GLsizei(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
    }
    vertices_.clear();
    batchTexture_ = 0;
}

}  // namespace engine::render
