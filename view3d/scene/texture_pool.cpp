/*
 * Keeps one shared pool of named textures and sends each to OpenGL when it is first bound. fill
 * walks the role table and calls load, which decodes a file and stores the result through put; get
 * looks a texture up by name. A missing or unreadable picture becomes one white pixel, so drawing
 * can go on. bind needs a current context, and forgetGlObjects makes it upload again in a new one.
 */
#include "view3d/scene/texture_pool.h"

#include "platform/files/log_line.h"
#include "view2d/framework/gl_api.h"

namespace View3D {

using Settings = logic_model::ProgrammParamsTextures;

// The names are the keys materials look textures up by; beams, for example, use the second one. A
// name changed here alone would no longer be found and its surfaces would turn white.
const TextureRole kTextureRoles[13] = {
    {"бетон", Settings::Basement},       {"дерево бруска", Settings::Beam}, {"пол", Settings::Floor},
    {"крыша", Settings::Roof},           {"рама окна", Settings::WindowFrame},
    {"стекло", Settings::WindowGlass},   {"дверь", Settings::Door},        {"сторона 1", Settings::Side1},
    {"сторона 2", Settings::Side2},      {"сторона 3", Settings::Side3},   {"сторона 4", Settings::Side4},
    {"трава", Settings::Ground},         {"небо", Settings::Sky},
};

namespace {

std::unique_ptr<TexturePoolImpl>& thePool()
{
    // Built on the first call, so it does not depend on the start-up order of other statics. It
    // stays null until create runs.
    static std::unique_ptr<TexturePoolImpl> pool;
    return pool;
}

TextureImage whitePixel()
{
    TextureImage image;
    image.width = 1;
    image.height = 1;
    image.rgba = {255, 255, 255, 255};
    return image;
}

}  // namespace

// Replaces the pool: pointers from instance() become invalid, while textures handed out as shared
// pointers live on.
void TexturePoolImpl::create() { thePool() = std::make_unique<TexturePoolImpl>(); }

TexturePoolImpl* TexturePoolImpl::instance()
{
    if (!thePool())
        create();
    return thePool().get();
}

std::shared_ptr<Texture> TexturePoolImpl::get(const std::string& name)
{
    auto found = textures_.find(name);
    if (found != textures_.end())
        return found->second;
    platform::logLine("3D texture \"" + name + "\" has no picture; drawn white");
    auto texture = std::make_shared<Texture>();
    texture->image = whitePixel();
    textures_[name] = texture;
    return texture;
}

void TexturePoolImpl::put(const std::string& name, TextureImage image)
{
    // A new object, not a change to the old one: holders of the earlier texture keep its picture,
    // and the new one is uploaded at its next bind.
    auto texture = std::make_shared<Texture>();
    texture->image = std::move(image);
    textures_[name] = texture;
}

bool TexturePoolImpl::load(const std::string& name, const std::string& path)
{
    std::string error;
    TextureImage image = readTextureImage(path, error);
    const bool ok = !image.isEmpty();
    if (!ok) {
        platform::logLine("3D texture \"" + name + "\" from " + path + ": " + error + "; drawn white");
        image = whitePixel();
    }
    put(name, std::move(image));
    return ok;
}

void TexturePoolImpl::fill(const Settings& settings)
{
    for (const TextureRole& role : kTextureRoles) {
        const std::string* path = settings.path(role.setting);
        // A role without a path is loaded from an empty one, which cannot be opened, so it still
        // gets its white pixel and a log line.
        load(role.name, path ? *path : std::string());
    }
}

void TexturePoolImpl::forgetGlObjects()
{
    // The names are dropped without deleting them in GL, since they mean nothing in another
    // context. The pictures stay in memory for the next upload.
    for (auto& entry : textures_) {
        entry.second->created = false;
        entry.second->glName = 0;
    }
}

void TexturePoolImpl::bind(Texture& texture)
{
    View2D::GlApi& gl = View2D::glApi();
    if (!texture.created) {
        gl.genTextures(1, &texture.glName);
        texture.created = true;
        gl.bindTexture(texture.target, texture.glName);
        // Plain bilinear filtering without mipmaps: OpenGL 1.1 has no
        // mipmap generation, and a texture without its levels under a
        // mipmap filter would not draw at all.
        gl.texParameteri(texture.target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.texParameteri(texture.target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.texParameteri(texture.target, GL_TEXTURE_WRAP_S, GL_REPEAT);
        gl.texParameteri(texture.target, GL_TEXTURE_WRAP_T, GL_REPEAT);
        // Rows in rgba follow each other without padding.
        gl.pixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // put accepts an empty image; its name is then bound without pixels.
        if (!texture.image.isEmpty())
            gl.texImage2D(texture.target, 0, GL_RGBA, texture.image.width, texture.image.height, 0, GL_RGBA,
                          GL_UNSIGNED_BYTE, texture.image.rgba.data());
        return;
    }
    gl.bindTexture(texture.target, texture.glName);
}

}  // namespace View3D
