#include "engine/render/GLDevice.h"

#include <algorithm>
#include <stdexcept>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/log/Log.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

// Soft wrap lighting with a cool ambient and a light rim: low-poly toys read clean and bright.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform float uOutline;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vLocal;
void main() {
    vec3 local = aPosition + aNormal * uOutline;
    vec4 world = uModel * vec4(local, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(transpose(inverse(uModel))) * aNormal;
    vUv = aUv;
    vLocal = aPosition;
    gl_Position = uViewProjection * world;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vLocal;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uDissolve;
uniform int uUnlit;
out vec4 fragColor;
float Noise(vec3 p) {
    vec3 cell = floor(p * 6.0);
    return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}
void main() {
    vec4 base = uColor * texture(uTexture, vUv);
    vec3 glow = uEmission;
    if (uDissolve > 0.0) {
        float n = Noise(vLocal);
        if (n < uDissolve) discard;
        if (n < uDissolve + 0.06) glow += vec3(1.0, 0.8, 0.4);
    }
    if (uUnlit != 0) {
        fragColor = vec4(base.rgb + glow, base.a);
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toLight = -normalize(uLightDirection);
    float wrap = clamp((dot(n, toLight) + 0.6) / 1.6, 0.0, 1.0);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 3.0) * 0.35;
    vec3 lit = base.rgb * (uAmbient + uLightColor * wrap) + rim * (uLightColor + uAmbient) * 0.5;
    fragColor = vec4(lit + glow, base.a);
}
)";

const char* kSkyVertex = R"(#version 330 core
out float vHeight;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vHeight = p.y * 0.5;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in float vHeight;
uniform vec4 uHorizon;
uniform vec4 uTop;
out vec4 fragColor;
void main() { fragColor = mix(uHorizon, uTop, smoothstep(0.0, 1.0, vHeight)); }
)";

const char* kSpriteVertex = R"(#version 330 core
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

const char* kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uRoundSoft;
out vec4 fragColor;
void main() {
    if (uRoundSoft != 0) {
        float d = length(vUv * 2.0 - 1.0);
        fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.3, 1.0, d)));
    } else {
        fragColor = vColor * texture(uTexture, vUv);
    }
}
)";

uint32_t Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

GLint U(uint32_t program, const char* name) { return glGetUniformLocation(program, name); }

void SetColor(uint32_t program, const char* name, const Color& c) { glUniform4f(U(program, name), c.r, c.g, c.b, c.a); }

}  // namespace

GLDevice::GLDevice() {
    litProgram_ = Program(kLitVertex, kLitFragment);
    skyProgram_ = Program(kSkyVertex, kSkyFragment);
    spriteProgram_ = Program(kSpriteVertex, kSpriteFragment);
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLDevice::~GLDevice() {
    CollectReleased();
    glDeleteProgram(litProgram_);
    glDeleteProgram(skyProgram_);
    glDeleteProgram(spriteProgram_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &spriteVao_);
    glDeleteBuffers(1, &spriteVbo_);
    glDeleteTextures(1, &whiteTexture_);
}

uint32_t GLDevice::Program(const char* vertex, const char* fragment) {
    const uint32_t vs = Compile(GL_VERTEX_SHADER, vertex);
    const uint32_t fs = Compile(GL_FRAGMENT_SHADER, fragment);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shaders do not link: ") + log);
    }
    glUseProgram(program);
    glUniform1i(U(program, "uTexture"), 0);
    return program;
}

void GLDevice::CollectReleased() {
    for (const gpu::Released& r : gpu::TakeReleased()) {
        switch (r.kind) {
            case GpuHandle::MeshBuffers:
                glDeleteVertexArrays(1, &r.ids[0]);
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
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, h.ids[2]);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    } else {
        glBindVertexArray(h.ids[0]);
        glBindBuffer(GL_ARRAY_BUFFER, h.ids[1]);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    h.version = mesh.version();
}

void GLDevice::PrepareRenderTarget(const RenderTexture& target) {
    GpuHandle& h = target.gpu();
    if (h.IsLive() && h.version == target.version()) return;
    h.Release();
    // made in the middle of drawing (a texture of a material or of the interface): keep the target
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    h.kind = GpuHandle::RenderTarget;
    h.context = gpu::LiveContext();
    glGenTextures(1, &h.ids[0]);
    glBindTexture(GL_TEXTURE_2D, h.ids[0]);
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
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    h.version = target.version();
}

void GLDevice::BindTexture(const Texture* texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (!texture || texture->width() == 0 || texture->height() == 0) {
        glBindTexture(GL_TEXTURE_2D, whiteTexture_);
        return;
    }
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
    if (h.version == texture->version()) return;
    // rows are kept from the top; the graphics card's first row is the bottom
    const std::size_t row = static_cast<std::size_t>(texture->width()) * 4;
    std::vector<uint8_t> flipped(texture->pixels().size());
    for (int y = 0; y < texture->height(); ++y)
        std::copy_n(texture->pixels().begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(texture->height() - 1 - y) * row));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    const GLint filter = texture->filter() == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    h.version = texture->version();
}

void GLDevice::DrawMesh(const Mesh& mesh, int submesh, const SurfaceParams& p) {
    if (mesh.indices.empty()) return;
    PrepareMesh(mesh);
    const SubMesh range = mesh.GetSubMesh(submesh);
    if (range.indexCount == 0) return;
    glUseProgram(litProgram_);
    glUniformMatrix4fv(U(litProgram_, "uModel"), 1, GL_FALSE, glm::value_ptr(p.model));
    glUniformMatrix4fv(U(litProgram_, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(p.viewProjection));
    glUniform3fv(U(litProgram_, "uCameraPosition"), 1, glm::value_ptr(p.cameraPosition));
    glUniform3fv(U(litProgram_, "uLightDirection"), 1, glm::value_ptr(p.lightDirection));
    glUniform3fv(U(litProgram_, "uLightColor"), 1, glm::value_ptr(p.lightColor));
    glUniform3fv(U(litProgram_, "uAmbient"), 1, glm::value_ptr(p.ambient));
    SetColor(litProgram_, "uColor", p.color);
    glUniform3f(U(litProgram_, "uEmission"), p.emission.r, p.emission.g, p.emission.b);
    glUniform1f(U(litProgram_, "uDissolve"), p.dissolve);
    glUniform1f(U(litProgram_, "uOutline"), p.outline);
    glUniform1i(U(litProgram_, "uUnlit"), p.unlit ? 1 : 0);
    BindTexture(p.texture, 0);
    glBindVertexArray(mesh.gpu().ids[0]);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(range.indexStart) * sizeof(uint32_t)));
}

void GLDevice::DrawSky(const Color& horizon, const Color& top) {
    glUseProgram(skyProgram_);
    SetColor(skyProgram_, "uHorizon", horizon);
    SetColor(skyProgram_, "uTop", top);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GLDevice::DrawSprites(const std::vector<SpriteVertex>& triangles, const glm::mat4& viewProjection, const Texture* texture,
                           bool roundSoft) {
    if (triangles.empty()) return;
    glUseProgram(spriteProgram_);
    glUniformMatrix4fv(U(spriteProgram_, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(U(spriteProgram_, "uRoundSoft"), roundSoft ? 1 : 0);
    BindTexture(texture, 0);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(SpriteVertex)), triangles.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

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
