/*
 * Makes graphics objects on demand and deletes them again. Get makes one when the remembered
 * context number is not the current one, and Release deletes only what belongs to the current
 * context, because after ForgetAll the same name may stand for a newer object.
 */
#include "platform/render/pipeline/gl_name.h"

#include <GLES3/gl3.h>

namespace Platform {
namespace {

struct Calls {
    void (*make)(GLsizei, GLuint*);
    void (*end)(GLsizei, const GLuint*);
};

Calls CallsFor(GlName::Kind kind)
{
    switch (kind) {
    case GlName::Kind::Buffer:
        return {glGenBuffers, glDeleteBuffers};
    case GlName::Kind::VertexArray:
        return {glGenVertexArrays, glDeleteVertexArrays};
    case GlName::Kind::Texture:
        return {glGenTextures, glDeleteTextures};
    case GlName::Kind::Renderbuffer:
        return {glGenRenderbuffers, glDeleteRenderbuffers};
    case GlName::Kind::Framebuffer:
        return {glGenFramebuffers, glDeleteFramebuffers};
    case GlName::Kind::Program:
        break;
    }
    // Programs are made and deleted one at a time, so these wrappers give their calls the
    // signature of the others.
    return {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
            [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }};
}

} // namespace

unsigned GlName::Get()
{
    if (!Exists()) {
        CallsFor(kind).make(1, &name);
        context = currentContext;
    }
    return name;
}

void GlName::Release()
{
    if (Exists())
        CallsFor(kind).end(1, &name);
    context = 0;
}

} // namespace Platform
