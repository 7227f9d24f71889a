/*
 * Implements the graphics device on OpenGL ES 3, in the context that the given surface holds.
 * Textures, targets and programs are handed out as GL names, while mesh and uniform buffers are
 * handed out as slot number plus one, which keeps 0 free for none and lets freed slots be reused.
 * Draw remembers the program and blend state in use to skip repeated GL calls, so other code must
 * not change them behind its back. Tables of texture formats and target textures tell the
 * read-back methods which targets hold floats.
 */
#include "host/graphics/GlesDevice.h"

#include "host/graphics/EglHeadlessSurface.h"
#include "host/graphics/GraphicsError.h"
#include "host/graphics/SdlWindowSurface.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <cstring>

namespace Quillane::Host {

namespace {

GLenum ToGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    // Reached only by a value outside the enum, since the switch covers the named ones.
    return GL_ONE;
}

GLenum ToGl(BlendOperation operation) {
    switch (operation) {
        case BlendOperation::Add: return GL_FUNC_ADD;
        case BlendOperation::Subtract: return GL_FUNC_SUBTRACT;
        case BlendOperation::ReverseSubtract: return GL_FUNC_REVERSE_SUBTRACT;
        case BlendOperation::Min: return GL_MIN;
        case BlendOperation::Max: return GL_MAX;
    }
    return GL_FUNC_ADD;
}

// Gives a placeholder when GL returns null, because building a std::string from null is undefined.
const char* Text(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "?";
}

// GL ES 3 hands out extension names one by one, so a plain comparison is enough and no list has to
// be split.
bool HasGlExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const GLubyte* extension = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
        if (extension && std::strcmp(reinterpret_cast<const char*>(extension), name) == 0) return true;
    }
    return false;
}

// Returns a shader that the caller must delete, or throws with the driver's log after deleting it.
// The length is passed along because a string_view need not end in a null character.
GLuint CompileShader(GLenum kind, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint logLength = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    // GL counts the terminating null in the log length. Reading the string back through c_str()
    // stops at that null, and the minimum of one character covers a driver that reports no log.
    std::string log(static_cast<std::size_t>(logLength > 0 ? logLength : 1), '\0');
    glGetShaderInfoLog(shader, logLength, nullptr, log.data());
    glDeleteShader(shader);
    throw GraphicsError(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                        " shader did not compile: " + log.c_str());
}

}  // namespace

// Expects the surface's context to be current already. It first checks that the context is good
// enough, then sets the fixed state that Draw relies on without setting it again: blending on;
// depth test, culling and dithering off.
GlesDevice::GlesDevice(std::unique_ptr<GlSurface> surface) : surface_(std::move(surface)) {
    description_ = std::string(Text(GL_VERSION)) + " (" + Text(GL_RENDERER) + ")";
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major < 3) throw GraphicsError("OpenGL ES 3.0 is needed, the context is " + description_);
    // Half-float targets are core from ES 3.2 on, and earlier contexts need one of the extensions.
    // A 3.1 context with neither is refused, while 3.2 passes without the lists being searched.
    const bool floatTargets = (major == 3 && minor >= 2) || major > 3 ||
                              HasGlExtension("GL_EXT_color_buffer_float") ||
                              HasGlExtension("GL_EXT_color_buffer_half_float");
    if (!floatTargets) {
        throw GraphicsError(
            "the context cannot draw into half-float targets (no GL ES 3.2 or EXT_color_buffer_float): " +
            description_);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // ApplyBlend compares with blend_ rather than asking GL, so this state and the initial value
    // of blend_ have to agree. If they differed, the first draw could skip a change it needs.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
    // Rows are read and written without padding between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// The body runs before the members are destroyed, so surface_ still holds the context that these
// deletes need.
GlesDevice::~GlesDevice() {
    for (const Buffer& buffer : buffers_) {
        if (!buffer.live) continue;
        glDeleteVertexArrays(1, &buffer.vertexArray);
        glDeleteBuffers(1, &buffer.vertices);
        glDeleteBuffers(1, &buffer.indices);
    }
    for (const GLuint name : uniformBuffers_) {
        if (name != 0) glDeleteBuffers(1, &name);
    }
}

std::shared_ptr<GlesDevice> GlesDevice::CreateHeadless() {
    return std::make_shared<GlesDevice>(std::make_unique<EglHeadlessSurface>());
}

std::shared_ptr<GlesDevice> GlesDevice::CreateInWindow(const std::string& title, int width, int height) {
    return std::make_shared<GlesDevice>(std::make_unique<SdlWindowSurface>(title, width, height));
}

DeviceTexture GlesDevice::CreateTexture(const TextureDescription& description,
                                        std::span<const std::uint8_t> rgba8) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    textureFormats_[texture] = description.format;
    UpdateTexture(texture, description, rgba8);
    // Needed even for default-looking settings: GL's initial minifying filter expects mipmaps, and
    // a texture with only level 0 would count as incomplete and sample as black.
    SetSampling(texture, description.filter, description.wrap);
    return texture;
}

// Allocates the storage anew, so size and format may differ from before under the same texture
// name. For 8-bit textures a non-empty rgba8 must hold width * height * 4 bytes, since GL is not
// told the span's length; an empty one leaves the contents undefined.
void GlesDevice::UpdateTexture(DeviceTexture texture, const TextureDescription& description,
                               std::span<const std::uint8_t> rgba8) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Half-float textures ignore rgba8 and stay undefined until something is drawn into them.
    if (description.format == TextureFormat::RGBAHalf) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, description.width, description.height, 0, GL_RGBA,
                     GL_HALF_FLOAT, nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, description.width, description.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, rgba8.empty() ? nullptr : rgba8.data());
    }
    // IsFloatTarget goes by this entry, so it has to follow a change of format.
    textureFormats_[texture] = description.format;
}

void GlesDevice::SetSampling(DeviceTexture texture, FilterMode filter, WrapMode wrap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLint glFilter = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint glWrap = wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap);
}

void GlesDevice::DestroyTexture(DeviceTexture texture) {
    glDeleteTextures(1, &texture);
    textureFormats_.erase(texture);
}

// Wraps an existing texture in a framebuffer without taking ownership; DestroyTarget leaves the
// texture alive. Framebuffer 0 is bound on return, so a target chosen earlier with BeginTarget is
// no longer current.
DeviceTarget GlesDevice::CreateTarget(DeviceTexture texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // The check applies to the framebuffer bound at that moment, so it comes before the unbinding.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &framebuffer);
        throw GraphicsError("the driver refused a render target (framebuffer status " +
                            std::to_string(status) + ")");
    }
    targetTextures_[framebuffer] = texture;
    return framebuffer;
}

void GlesDevice::DestroyTarget(DeviceTarget target) {
    glDeleteFramebuffers(1, &target);
    targetTextures_.erase(target);
}

DeviceProgram GlesDevice::CreateProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    // If the fragment shader fails, the vertex shader compiled before it would leak without this.
    try {
        fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect at link time, so they are bound before glLinkProgram. The numbers must
    // match the attributes that CreateBuffer sets up, because one vertex array serves all
    // programs.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_uv");
    glBindAttribLocation(program, 2, "a_color");
    glLinkProgram(program);
    // Shaders still attached are only marked for deletion and go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint logLength = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
        std::string log(static_cast<std::size_t>(logLength > 0 ? logLength : 1), '\0');
        glGetProgramInfoLog(program, logLength, nullptr, log.data());
        glDeleteProgram(program);
        throw GraphicsError(std::string("shader program did not link: ") + log.c_str());
    }
    return program;
}

// Gives -1 for a name the linked program does not use, which Draw takes as a sign to skip the
// value.
int GlesDevice::UniformLocation(DeviceProgram program, const char* name) {
    return glGetUniformLocation(program, name);
}

void GlesDevice::DestroyProgram(DeviceProgram program) {
    // GL may reuse the name for a later program. If program_ kept it, Draw would take the new
    // program for the current one and skip glUseProgram.
    if (program_ == program) {
        glUseProgram(0);
        program_ = 0;
    }
    glDeleteProgram(program);
}

// Records the vertex layout once in a vertex array, so Draw has to bind just that. The buffers
// have no storage until UploadBuffer. The first slot is returned as id 1.
DeviceBuffer GlesDevice::CreateBuffer() {
    Buffer buffer;
    buffer.live = true;
    glGenVertexArrays(1, &buffer.vertexArray);
    glGenBuffers(1, &buffer.vertices);
    glGenBuffers(1, &buffer.indices);
    glBindVertexArray(buffer.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.vertices);
    // The index buffer binding is stored in the vertex array, so it is made while the array is
    // bound and the array is unbound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.indices);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // With an array buffer bound, the pointer argument is read as a byte offset into that buffer,
    // not as an address.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    for (std::size_t i = 0; i < buffers_.size(); ++i) {
        if (!buffers_[i].live) {
            buffers_[i] = buffer;
            return static_cast<DeviceBuffer>(i + 1);
        }
    }
    buffers_.push_back(buffer);
    return static_cast<DeviceBuffer>(buffers_.size());
}

void GlesDevice::UploadBuffer(DeviceBuffer id, std::span<const Vertex> vertices,
                              std::span<const std::uint32_t> indices) {
    // Id 0 turns into an index far past the end, so at() throws instead of touching another slot.
    const Buffer& buffer = buffers_.at(id - 1);
    // Binding an index buffer while a vertex array is bound would change that array, so uploads go
    // through array 0.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
}

void GlesDevice::DestroyBuffer(DeviceBuffer id) {
    Buffer& buffer = buffers_.at(id - 1);
    glDeleteVertexArrays(1, &buffer.vertexArray);
    glDeleteBuffers(1, &buffer.vertices);
    glDeleteBuffers(1, &buffer.indices);
    // The slot is reset rather than erased, because erasing would shift the later slots and make
    // their ids point at the wrong buffers.
    buffer = Buffer{};
}

int GlesDevice::UniformBlockIndex(DeviceProgram program, const char* name) {
    const GLuint index = glGetUniformBlockIndex(program, name);
    // GL's marker for a missing block becomes -1, which fits the sign test in Draw.
    return index == GL_INVALID_INDEX ? -1 : static_cast<int>(index);
}

DeviceBuffer GlesDevice::CreateUniformBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    for (std::size_t i = 0; i < uniformBuffers_.size(); ++i) {
        // Name 0 marks a free slot; glGenBuffers does not hand it out.
        if (uniformBuffers_[i] == 0) {
            uniformBuffers_[i] = name;
            return static_cast<DeviceBuffer>(i + 1);
        }
    }
    uniformBuffers_.push_back(name);
    return static_cast<DeviceBuffer>(uniformBuffers_.size());
}

void GlesDevice::UploadUniformBuffer(DeviceBuffer id, std::span<const std::byte> bytes) {
    glBindBuffer(GL_UNIFORM_BUFFER, uniformBuffers_.at(id - 1));
    // Replaces the whole storage, so an upload may be larger or smaller than the last one.
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

void GlesDevice::DestroyUniformBuffer(DeviceBuffer id) {
    // Taken by reference, so that zeroing it below frees the slot and keeps the destructor from
    // deleting the name again.
    GLuint& name = uniformBuffers_.at(id - 1);
    glDeleteBuffers(1, &name);
    name = 0;
}

// Target 0 is GL's default framebuffer. The choice holds for the clears and draws that follow,
// until another BeginTarget or a CreateTarget.
void GlesDevice::BeginTarget(DeviceTarget target, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
}

// glClear ignores the viewport, so the whole bound target is filled, even if BeginTarget was given
// a smaller size.
void GlesDevice::Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlesDevice::ApplyBlend(const BlendState& blend) {
    // Consecutive draws with equal blending cost no GL calls here.
    if (blend == blend_) return;
    blend_ = blend;
    glBlendFuncSeparate(ToGl(blend.srcColor), ToGl(blend.dstColor), ToGl(blend.srcAlpha),
                        ToGl(blend.dstAlpha));
    glBlendEquationSeparate(ToGl(blend.colorOperation), ToGl(blend.alphaOperation));
}

void GlesDevice::Draw(const DrawCall& call) {
    if (call.indexCount <= 0 || call.buffer == 0) return;
    // The program has to be in use before the uniforms below, as the glUniform calls write to the
    // current program.
    if (program_ != call.program) {
        glUseProgram(call.program);
        program_ = call.program;
    }
    ApplyBlend(call.blend);
    // GL_FALSE means no transposing, so the matrix data must be stored column by column.
    if (call.matrixLocation >= 0) glUniformMatrix4fv(call.matrixLocation, 1, GL_FALSE, call.matrix.Data());
    for (const UniformValue& uniform : call.uniforms) {
        if (uniform.location < 0) continue;
        switch (uniform.type) {
            case UniformType::Int: glUniform1i(uniform.location, uniform.intValue); break;
            case UniformType::Float: glUniform1f(uniform.location, uniform.values[0]); break;
            case UniformType::Vector4: glUniform4fv(uniform.location, 1, uniform.values); break;
        }
    }
    GLint unit = 0;
    for (const TextureBinding& binding : call.textures) {
        // Units go only to textures the shader uses: locations 4, -1 and 7 get unit 0, none and
        // unit 1.
        if (binding.location < 0) continue;
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, binding.texture);
        glUniform1i(binding.location, unit);
        ++unit;
    }
    GLuint point = 0;
    for (const UniformBlockBinding& block : call.blocks) {
        if (block.index < 0 || block.buffer == 0) continue;
        // The block index belongs to the program and the buffer binding to the context. The shader
        // sees the buffer because both name the same point.
        glUniformBlockBinding(call.program, static_cast<GLuint>(block.index), point);
        glBindBufferBase(GL_UNIFORM_BUFFER, point, uniformBuffers_.at(block.buffer - 1));
        ++point;
    }
    glBindVertexArray(buffers_.at(call.buffer - 1).vertexArray);
    // The null pointer means offset 0 in the array's index buffer. The count may be below what was
    // uploaded, which draws just the first part of the mesh.
    glDrawElements(GL_TRIANGLES, call.indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    // Back to unit 0, where the texture upload and sampling methods then bind, whatever number of
    // units this draw used.
    glActiveTexture(GL_TEXTURE0);
}

// A target that is not in the table, such as 0, is treated as 8-bit.
bool GlesDevice::IsFloatTarget(DeviceTarget target) const {
    const auto found = targetTextures_.find(target);
    if (found == targetTextures_.end()) return false;
    const auto format = textureFormats_.find(found->second);
    return format != textureFormats_.end() && format->second == TextureFormat::RGBAHalf;
}

void GlesDevice::ReadPixels8(DeviceTarget target, int width, int height, std::span<std::uint8_t> out) {
    // Four channels per pixel, so 2 by 2 pixels need 16 values. Widening before the multiplication
    // keeps large sizes from overflowing int.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (out.size() < count) throw GraphicsError("read-back buffer too small");
    // GL ES does not offer byte read-back as a standard choice for float targets, so the values
    // are read as floats and converted here.
    if (IsFloatTarget(target)) {
        readFloats_.resize(count);
        ReadPixels(target, width, height, readFloats_);
        for (std::size_t i = 0; i < count; ++i) {
            const float value = readFloats_[i];
            // Written as a negated test so that NaN, which fails every comparison, becomes 0 as
            // negative values do. 0.5 gives 127.5 and rounds to 128, and 1.7 is capped at 255.
            out[i] = !(value > 0.0f) ? 0
                     : value >= 1.0f ? 255
                                     : static_cast<std::uint8_t>(std::lround(value * 255.0f));
        }
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

// Reads rows from the bottom up, as glReadPixels does. Float targets keep values outside 0..1;
// 8-bit ones are scaled, so byte 51 becomes 0.2.
void GlesDevice::ReadPixels(DeviceTarget target, int width, int height, std::span<float> out) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (out.size() < count) throw GraphicsError("read-back buffer too small");
    const bool isFloat = IsFloatTarget(target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    if (isFloat) {
        glReadPixels(0, 0, width, height, GL_RGBA, GL_FLOAT, out.data());
    } else {
        // The scratch vector is a member, so repeated reads of the same size reuse its storage.
        readScratch_.resize(count);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, readScratch_.data());
        for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<float>(readScratch_[i]) / 255.0f;
    }
    // Only the read binding is reset, so the target being drawn into stays bound.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

void GlesDevice::Finish() {
    // Blocks until the GL commands issued so far have completed, unlike a flush, which only
    // submits them.
    glFinish();
}

}  // namespace Quillane::Host
