/*
 * Draws surfaces, sky and sprites with OpenGL and keeps the graphics card's copies of meshes,
 * textures and render targets up to date. Copies are made on demand: a draw compares the version
 * in the resource's handle with the resource's own and uploads when they differ or the handle is
 * not of the live context. BindTarget picks where draws land and sets the viewport; the draw
 * methods then bind their own program and vertex array. Depth test, blending and culling are not
 * set here, so a draw uses whatever state the caller left.
 */
#include "engine/render/GLDevice.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/log/Log.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

// Soft wrap lighting with a cool ambient and a light rim, worked out per vertex as a phone's GPU
// would: low-poly toys read clean and bright, and a pixel costs a multiply and an add. Both sides
// are lit, for double-sided materials; the pixel picks the side it shows. The variants (textured,
// dissolving, unlit) are compiled from this one source.
const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform float uOutline;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
out vec2 vUv;
out vec3 vLocal;
out vec4 vFront;  // light on the front side (rgb) and its rim (a)
out vec4 vBack;
vec4 Light(vec3 n, vec3 toEye) {
    float wrap = clamp((dot(n, uToLight) + 0.6) / 1.6, 0.0, 1.0);
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    return vec4(uAmbient + uLightColor * wrap, edge * edge * edge * 0.35);
}
void main() {
    vec3 local = aPosition + aNormal * uOutline;
    vec4 world = uModel * vec4(local, 1.0);
    vUv = aUv;
    vLocal = aPosition;
#ifndef UNLIT
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 toEye = normalize(uCameraPosition - world.xyz);
    vFront = Light(n, toEye);
    vBack = Light(-n, toEye);
#endif
    gl_Position = uViewProjection * world;
}
)";

// For DISSOLVE, local space is cut into cells a sixth of a unit wide, each with a fixed noise
// value from 0 to 1, so the pattern sticks to the model. At uDissolve 0.3 a cell with noise 0.2 is
// discarded, one with 0.33 glows as the edge and one with 0.5 stays as it was. The rim is added
// after the base colour is multiplied in, so it shows on dark surfaces too.
const char* kSurfaceFragment = R"(
in vec2 vUv;
in vec3 vLocal;
in vec4 vFront;
in vec4 vBack;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uRimColor;
uniform sampler2D uTexture;
uniform float uDissolve;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 base = uColor * texture(uTexture, vUv);
#else
    vec4 base = uColor;
#endif
    vec3 glow = uEmission;
#ifdef DISSOLVE
    vec3 cell = floor(vLocal * 6.0);
    float noise = fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
    if (noise < uDissolve) discard;
    if (noise < uDissolve + 0.06) glow += vec3(1.0, 0.8, 0.4);
#endif
#ifdef UNLIT
    fragColor = vec4(base.rgb + glow, base.a);
#else
    vec4 light = gl_FrontFacing ? vFront : vBack;
    fragColor = vec4(base.rgb * light.rgb + light.a * uRimColor + glow, base.a);
#endif
}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give p = (0,0), (2,0) and (0,2), so the corners land at
// (-1,-1), (3,-1) and (-1,3), one triangle that covers the whole viewport. With z and w both 1 it
// lies on the far plane.
const char* kSkyVertex = R"(
out float vHeight;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vHeight = p.y * 0.5;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(
in float vHeight;
uniform vec4 uHorizon;
uniform vec4 uTop;
out vec4 fragColor;
void main() { fragColor = mix(uHorizon, uTop, smoothstep(0.0, 1.0, vHeight)); }
)";

// There is no model matrix: positions must already be in the space that uViewProjection expects.
const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Interface quads and particles read their texture; blob shadows are soft round spots of their quad.
const char* kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef ROUND_SOFT
    float d = length(vUv * 2.0 - 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.3, 1.0, d)));
#else
    fragColor = vColor * texture(uTexture, vUv);
#endif
}
)";

// Throws with the driver's words when compiling or linking `object` failed.
template <class GetStatus, class GetLog>
void ThrowUnless(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog, const char* what) {
    // Stays 0, read as failure, unless the driver reports success. A log longer than the buffer is
    // cut, still ending in a zero byte.
    GLint ok = 0;
    getStatus(object, status, &ok);
    if (ok) return;
    char log[1024] = {};
    getLog(object, sizeof log, nullptr, log);
    throw std::runtime_error(std::string(what) + log);
}

// GLSL wants the version line first, so the defines go between it and the shared source, where the
// #ifdefs can see them. The null lengths tell GL that both parts end in a zero byte.
uint32_t Compile(GLenum type, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(type);
    const std::string head = "#version 330 core\n" + defines;
    const char* parts[] = {head.c_str(), source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    ThrowUnless(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "shader does not compile: ");
    return shader;
}

// Both stages get the same defines, so the outputs of the vertex shader match the inputs of the
// fragment shader in each variant.
uint32_t Link(const char* vertex, const char* fragment, const std::string& defines) {
    const uint32_t vs = Compile(GL_VERTEX_SHADER, defines, vertex);
    const uint32_t fs = Compile(GL_FRAGMENT_SHADER, defines, fragment);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked here and goes away together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    ThrowUnless(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "shaders do not link: ");
    // glUniform1i writes to the program in use, hence the call before it. The sampler reads unit
    // 0, the unit the draws pass to BindTexture; where uTexture is compiled out the location is
    // -1, which GL ignores.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    return program;
}

void SetColor(GLint location, const Color& c) { glUniform4f(location, c.r, c.g, c.b, c.a); }

}  // namespace

// The variant is a sum of flags: 5 is kTextured | kUnlit and defines TEXTURED and UNLIT. A uniform
// the variant does not use gets location -1, and setting it does nothing, so DrawMesh can share
// one path for the variants.
GLDevice::SurfaceProgram::SurfaceProgram(int variant) {
    std::string defines;
    if (variant & kTextured) defines += "#define TEXTURED\n";
    if (variant & kDissolving) defines += "#define DISSOLVE\n";
    if (variant & kUnlit) defines += "#define UNLIT\n";
    id = Link(kSurfaceVertex, kSurfaceFragment, defines);
    const auto at = [this](const char* name) { return glGetUniformLocation(id, name); };
    model = at("uModel");
    normalMatrix = at("uNormalMatrix");
    viewProjection = at("uViewProjection");
    outline = at("uOutline");
    toLight = at("uToLight");
    lightColor = at("uLightColor");
    ambient = at("uAmbient");
    cameraPosition = at("uCameraPosition");
    color = at("uColor");
    emission = at("uEmission");
    rimColor = at("uRimColor");
    dissolve = at("uDissolve");
}

GLDevice::SpriteProgram::SpriteProgram(bool roundSoft) {
    id = Link(kSpriteVertex, kSpriteFragment, roundSoft ? "#define ROUND_SOFT\n" : "");
    viewProjection = glGetUniformLocation(id, "uViewProjection");
}

// Needs the context current, since it compiles programs and makes buffers at once. Programs are
// appended in variant order, so the index in surfacePrograms_ is the flag sum that DrawMesh
// computes.
GLDevice::GLDevice() {
    // every variant at once, so that a shader the driver refuses stops the start, not a frame
    for (int variant = 0; variant < kSurfaceVariants; ++variant) surfacePrograms_.emplace_back(variant);
    skyProgram_ = Link(kSkyVertex, kSkyFragment, "");
    skyHorizon_ = glGetUniformLocation(skyProgram_, "uHorizon");
    skyTop_ = glGetUniformLocation(skyProgram_, "uTop");
    spritePrograms_[0] = SpriteProgram(false);
    spritePrograms_[1] = SpriteProgram(true);
    // The core profile refuses to draw without a bound vertex array, so the sky, which has no
    // attributes, gets an empty one.
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    // glVertexAttribPointer records the buffer bound at that moment in the vertex array, so the
    // buffer is bound before the attributes are described. Locations 0, 1 and 2 must match the
    // layout in kSpriteVertex.
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with only level 0 uploaded the texture would
    // be incomplete and not read as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Must run while the context is still current. Resources released so far are deleted first, then
// the device's own objects.
GLDevice::~GLDevice() {
    CollectReleased();
    for (const SurfaceProgram& program : surfacePrograms_) glDeleteProgram(program.id);
    glDeleteProgram(skyProgram_);
    for (const SpriteProgram& program : spritePrograms_) glDeleteProgram(program.id);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &spriteVao_);
    glDeleteBuffers(1, &spriteVbo_);
    glDeleteTextures(1, &whiteTexture_);
}


// Runs where the context is current, so that resources can be destroyed elsewhere without calling
// GL. The order of ids must match the Prepare methods and BindTexture, which fill them in.
// TakeReleased empties the queue, so a name is deleted once.
void GLDevice::CollectReleased() {
    for (const gpu::Released& r : gpu::TakeReleased()) {
        switch (r.kind) {
            case GpuHandle::MeshBuffers:
                glDeleteVertexArrays(1, &r.ids[0]);
                // Deletes ids[1] and ids[2], the vertex and index buffers, which lie side by side.
                glDeleteBuffers(2, &r.ids[1]);
                break;
            case GpuHandle::TextureImage:
                glDeleteTextures(1, &r.ids[0]);
                break;
            case GpuHandle::RenderTarget:
                glDeleteTextures(1, &r.ids[0]);
                glDeleteFramebuffers(1, &r.ids[1]);
                glDeleteRenderbuffers(1, &r.ids[2]);
                break;
            case GpuHandle::None:
                break;
        }
    }
}

// Makes the buffers once per context, then refills them whenever the mesh's version has moved on.
// It may return without binding anything, so DrawMesh binds the vertex array itself.
void GLDevice::PrepareMesh(const Mesh& mesh) {
    GpuHandle& h = mesh.gpu();
    if (h.IsLive() && h.version == mesh.version()) return;
    if (!h.IsLive()) {
        h.kind = GpuHandle::MeshBuffers;
        h.context = gpu::LiveContext();
        glGenVertexArrays(1, &h.ids[0]);
        glGenBuffers(2, &h.ids[1]);
        glBindVertexArray(h.ids[0]);
        glBindBuffer(GL_ARRAY_BUFFER, h.ids[1]);
        // The vertex array remembers its index buffer, so this binding is made after the array is
        // bound and comes back with it on later uploads.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, h.ids[2]);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    } else {
        glBindVertexArray(h.ids[0]);
        // Unlike the index buffer, the GL_ARRAY_BUFFER binding is not part of the vertex array;
        // without this line the vertices would go into whichever buffer was bound last.
        glBindBuffer(GL_ARRAY_BUFFER, h.ids[1]);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    // Noted after the upload, so the next call returns early until the mesh's version changes
    // again.
    h.version = mesh.version();
}

// Builds colour texture, framebuffer and depth buffer anew when the target's version changes,
// rather than resizing them. Leaves its texture bound to the active unit and the clear colour at
// transparent black.
void GLDevice::PrepareRenderTarget(const RenderTexture& target) {
    GpuHandle& h = target.gpu();
    if (h.IsLive() && h.version == target.version()) return;
    // Queues the old names, if they are of the live context, for the next CollectReleased and
    // clears the handle before new ones are written over it.
    h.Release();
    // made in the middle of drawing (a texture of a material or of the interface): keep the target
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    h.kind = GpuHandle::RenderTarget;
    h.context = gpu::LiveContext();
    glGenTextures(1, &h.ids[0]);
    glBindTexture(GL_TEXTURE_2D, h.ids[0]);
    // The null data only reserves storage; the clear below fills it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width(), target.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const GLint filter = target.filter() == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &h.ids[1]);
    glBindFramebuffer(GL_FRAMEBUFFER, h.ids[1]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, h.ids[0], 0);
    glGenRenderbuffers(1, &h.ids[2]);
    glBindRenderbuffer(GL_RENDERBUFFER, h.ids[2]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width(), target.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, h.ids[2]);
    // a fresh target shows transparent black until a camera draws into it
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Goes back to the framebuffer that was bound on entry, so a draw that needed this target as a
    // texture still lands where it should.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    h.version = target.version();
}

// Uploads the texture if needed and leaves it bound to the unit. A null or zero-sized texture
// becomes the white pixel, so multiplying by it leaves the vertex colour unchanged.
void GLDevice::BindTexture(const Texture* texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (!texture || texture->width() == 0 || texture->height() == 0) {
        glBindTexture(GL_TEXTURE_2D, whiteTexture_);
        return;
    }
    // A render target has no pixels to upload: its image comes from drawing, so its colour
    // attachment is bound directly and the rows need no flipping.
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) {
        PrepareRenderTarget(*target);
        glBindTexture(GL_TEXTURE_2D, target->gpu().ids[0]);
        return;
    }
    GpuHandle& h = texture->gpu();
    if (!h.IsLive()) {
        h.kind = GpuHandle::TextureImage;
        h.context = gpu::LiveContext();
        // a texture uploaded to an earlier window's context starts empty in this one
        h.version = 0;
        glGenTextures(1, &h.ids[0]);
    }
    glBindTexture(GL_TEXTURE_2D, h.ids[0]);
    // rows are kept from the top; the graphics card's first row is the bottom
    const std::size_t row = static_cast<std::size_t>(texture->width()) * 4;
    // Taken ahead of the version test, so that both paths ask for it; a full upload covers the
    // region anyway.
    const Texture::Region changed = texture->TakeChangedRegion();
    // Same version means the storage already exists at the right size, so part of it can be
    // overwritten in place.
    if (h.version == texture->version()) {
        if (changed.empty()) return;
        // only the rows and columns written since the last upload (new letters in an atlas, say)
        const std::size_t columns = static_cast<std::size_t>(changed.width) * 4;
        // The block holds just the changed rectangle, turned upside down. In a texture 64 high
        // with y = 10 and height 4, source row 10 becomes block row 3 and the upload starts at 64
        // - 10 - 4 = 50, so row 10 lands on 53, which is 63 - 10.
        std::vector<uint8_t> block(columns * static_cast<std::size_t>(changed.height));
        for (int y = 0; y < changed.height; ++y)
            std::copy_n(texture->pixels().begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(changed.y + y) * row +
                                                                                 static_cast<std::size_t>(changed.x) * 4),
                        columns, block.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(changed.height - 1 - y) * columns));
        // Tells GL that rows follow each other without padding, as they do in the block.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, texture->height() - changed.y - changed.height, changed.width, changed.height,
                        GL_RGBA, GL_UNSIGNED_BYTE, block.data());
        return;
    }
    // First upload or new version: the whole image is flipped, so that source row 0 becomes the
    // last row, and the storage is made again, which allows a new size.
    std::vector<uint8_t> flipped(texture->pixels().size());
    for (int y = 0; y < texture->height(); ++y)
        std::copy_n(texture->pixels().begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(texture->height() - 1 - y) * row));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // Filter and wrap are set on this path alone, together with a full upload. No mipmaps are
    // made, so the minifying filter must be one that does not ask for them.
    const GLint filter = texture->filter() == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    h.version = texture->version();
}

// Draws one submesh in one call. Empty meshes and empty ranges return before any program or
// uniform is touched.
void GLDevice::DrawMesh(const Mesh& mesh, int submesh, const SurfaceParams& p) {
    if (mesh.indices.empty()) return;
    PrepareMesh(mesh);
    const SubMesh range = mesh.GetSubMesh(submesh);
    if (range.indexCount == 0) return;
    // Uses the same size test as BindTexture, so a texture without pixels selects the cheaper
    // untextured program instead of sampling white.
    const bool textured = p.texture && p.texture->width() > 0 && p.texture->height() > 0;
    const SurfaceProgram& program =
        surfacePrograms_[static_cast<std::size_t>((textured ? kTextured : 0) | (p.dissolve > 0.0f ? kDissolving : 0) | (p.unlit ? kUnlit : 0))];
    // Must come before the uniforms, which are written to the program in use. Each program keeps
    // its own values, so a draw sets them all anew for the variant it picked.
    glUseProgram(program.id);
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(p.model));
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(p.viewProjection));
    glUniform1f(program.outline, p.outline);
    SetColor(program.color, p.color);
    glUniform3f(program.emission, p.emission.r, p.emission.g, p.emission.b);
    if (p.dissolve > 0.0f) glUniform1f(program.dissolve, p.dissolve);
    if (!p.unlit) {
        // The inverse transpose keeps normals perpendicular to the surface when the model is
        // scaled unevenly; the plain matrix would tilt them.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(p.model)));
        glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform3fv(program.cameraPosition, 1, glm::value_ptr(p.cameraPosition));
        // lightDirection points the way the light travels, while the shader's dot product wants
        // the way back to it. It must not have zero length, which cannot be normalized.
        const glm::vec3 toLight = -glm::normalize(p.lightDirection);
        glUniform3fv(program.toLight, 1, glm::value_ptr(toLight));
        glUniform3fv(program.lightColor, 1, glm::value_ptr(p.lightColor));
        glUniform3fv(program.ambient, 1, glm::value_ptr(p.ambient));
        // The rim takes the average of light and ambient: with the defaults 1 and 0.5 that is
        // 0.75, and the shader adds at most 0.35 of it at the silhouette.
        const glm::vec3 rimColor = (p.lightColor + p.ambient) * 0.5f;
        glUniform3fv(program.rimColor, 1, glm::value_ptr(rimColor));
    }
    if (textured) BindTexture(p.texture, 0);
    glBindVertexArray(mesh.gpu().ids[0]);
    // The last argument is an offset in bytes into the bound index buffer: indexStart 6 becomes
    // 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(range.indexStart) * sizeof(uint32_t)));
}

// Fills the viewport at the far plane; whether it covers what is already drawn depends on the
// caller's depth state.
void GLDevice::DrawSky(const Color& horizon, const Color& top) {
    glUseProgram(skyProgram_);
    SetColor(skyHorizon_, horizon);
    SetColor(skyTop_, top);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Sends the whole batch and draws it in the order given, so blended sprites must come sorted. The
// texture is ignored for round spots, whose shader does not read one.
void GLDevice::DrawSprites(const std::vector<SpriteVertex>& triangles, const glm::mat4& viewProjection, const Texture* texture,
                           bool roundSoft) {
    if (triangles.empty()) return;
    const SpriteProgram& program = spritePrograms_[roundSoft ? 1 : 0];
    glUseProgram(program.id);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    if (!roundSoft) BindTexture(texture, 0);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    // Replaces the buffer's storage on each call, so earlier draws that still read the old
    // contents are not disturbed.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(SpriteVertex)), triangles.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

// The viewport is set along with the framebuffer, since the two may differ in size and GL does not
// tie them together. Windows sizes are used only when the target is null.
void GLDevice::BindTarget(const RenderTexture* target, int windowWidth, int windowHeight) {
    if (target) {
        PrepareRenderTarget(*target);
        glBindFramebuffer(GL_FRAMEBUFFER, target->gpu().ids[1]);
        glViewport(0, 0, target->width(), target->height());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, windowWidth, windowHeight);
    }
}

// Reads from the lower left corner of the bound framebuffer and waits for the drawing to finish.
// GL returns the bottom row first, so rows are swapped: with height 3, row 0 goes to 2 and row 2
// to 0.
std::vector<uint8_t> GLDevice::ReadPixels(int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row), row,
                    topDown.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * row));
    return topDown;
}

}  // namespace engine
