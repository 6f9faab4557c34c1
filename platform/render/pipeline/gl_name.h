#pragma once

namespace Platform {

/// Owns one object of the graphics context. It is made on first use, and again after the context has been replaced.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlName(Kind kind) : kind(kind) {}
    GlName(const GlName&) = delete;
    ~GlName() { Release(); }

    /// The context is about to go, and takes all its objects with it.
    static void ForgetAll() { ++currentContext; }

    bool Exists() const { return context == currentContext; }
    unsigned Get();
    void Release();

private:
    static inline unsigned currentContext = 1;

    Kind kind;
    unsigned name = 0;
    unsigned context = 0;
};

} // namespace Platform
