#pragma once
// The textures of the report scene by name: one record per name, whose GL
// texture object is made on the first bind in the current context. The pool
// is made at start-up and filled from the texture settings when the snapshot
// context is made.
#include <map>
#include <memory>
#include <string>

#include <GL/gl.h>

#include "model/core/programm_params.h"
#include "view3d/scene/texture_image.h"

namespace View3D {

struct Texture {
    bool created = false;
    GLuint glName = 0;
    GLenum target = GL_TEXTURE_2D;
    // The picture uploaded on the first bind; a white pixel when its file
    // could not be read.
    TextureImage image;
};

class TexturePoolImpl {
public:
    // A new empty pool in place of the previous one.
    static void create();
    // The pool; made on first use when create was never called.
    static TexturePoolImpl* instance();

    // The record of the name. A name nobody filled gets a white record and a
    // log line, so a scene never draws from a missing texture.
    std::shared_ptr<Texture> get(const std::string& name);
    bool has(const std::string& name) const { return textures_.count(name) != 0; }
    std::size_t size() const { return textures_.size(); }

    // Stores the picture under the name (replacing the record, so its GL
    // object is made again on its next bind).
    void put(const std::string& name, TextureImage image);
    // Reads the file into the name's record; a missing or broken file gives a
    // white 1 x 1 picture and a log line. False in that case.
    bool load(const std::string& name, const std::string& path);
    // Every scene texture from the settings' paths.
    void fill(const logic_model::ProgrammParamsTextures& settings);
    // Forgets the GL objects (their context is gone): the next bind makes new ones.
    void forgetGlObjects();

    // Makes the record's GL object on its first use and binds it.
    static void bind(Texture& texture);

private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

// The texture names the scene looks up, with their settings' entries.
struct TextureRole {
    const char* name;
    logic_model::ProgrammParamsTextures::Texture setting;
};
extern const TextureRole kTextureRoles[13];

}  // namespace View3D
