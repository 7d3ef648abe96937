/*
 * Compiles and links the two GLSL ES shaders that draw textured, tinted triangles, and keeps the
 * result as one GL program. Construction runs through compile() for each shader, then fixes the
 * attribute slots and links; the program and its uniform locations are stored only after a
 * successful link. A failure on the way goes to the director's log and leaves program_ at 0. A
 * context must be current throughout, and use() has to come before drawing.
 */
#include "gl_program.h"

#include <string>

#include <GLES2/gl2.h>

#include "engine/director.h"

namespace engine::render {

namespace {

// Clip space has y pointing up while target pixels count down, so y is subtracted. On a target of
// 800 x 480, pixel (0, 0) becomes (-1, 1) and (800, 480) becomes (1, -1).
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_target;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    v_texCoord = a_texCoord;
    v_color = a_color;
    gl_Position = vec4(a_position.x / u_target.x * 2.0 - 1.0, 1.0 - a_position.y / u_target.y * 2.0, 0.0, 1.0);
}
)";

// Texture coordinates of large pictures need more than mediump where the device has it.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

void logFailure(const char* what, const std::string& detail) {
    Director::instance().log("GlesSceneRenderer", std::string(what) + ": " + detail);
}

// Gives 0 after a failed compile, with the shader already deleted, so the caller has nothing to
// free then.
GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint done = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (done) return shader;
    char info[512] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    logFailure("shader not compiled", info);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::GlProgram() {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertex && fragment) {
        const GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        // Slots take effect at the next link, so they are bound before it; vertex setup can then
        // use the constants without asking the program.
        glBindAttribLocation(program, kPosition, "a_position");
        glBindAttribLocation(program, kTexCoord, "a_texCoord");
        glBindAttribLocation(program, kColor, "a_color");
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked) {
            program_ = program;
            target_ = glGetUniformLocation(program, "u_target");
            sampler_ = glGetUniformLocation(program, "u_texture");
        } else {
            char info[512] = {};
            glGetProgramInfoLog(program, sizeof info, nullptr, info);
            logFailure("program not linked", info);
            glDeleteProgram(program);
        }
    }
    // Linked or not, the program keeps what it needs of them.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

void GlProgram::use(int width, int height) const {
    glUseProgram(program_);
    glUniform2f(target_, float(width), float(height));
    // The sampler holds a texture unit, not a texture name: pictures must be bound on GL_TEXTURE0.
    // Uniforms go to the current program, hence glUseProgram first.
    glUniform1i(sampler_, 0);
}

}  // namespace engine::render
