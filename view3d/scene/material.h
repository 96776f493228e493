#pragma once
// The surface of one mesh face: the lit colours and, when textured, the name
// of its texture. A plain value; the report scene binds the texture by name
// when it draws.
#include <array>
#include <string>

namespace View3D {

class Material {
public:
    using Colour = std::array<float, 4>;  // red, green, blue, alpha

    // OpenGL's own material defaults, except that no shininess is ever set.
    Colour specular{{1.0f, 1.0f, 1.0f, 1.0f}};
    Colour ambient{{0.0f, 0.0f, 0.0f, 1.0f}};
    Colour diffuse{{0.0f, 0.0f, 0.0f, 1.0f}};
    Colour emission{{0.0f, 0.0f, 0.0f, 1.0f}};

    void setAmbient(const Colour& c) { ambient = c; }
    void setDiffuse(const Colour& c) { diffuse = c; }
    void setTexture(const std::string& name)
    {
        textured = true;
        textureName = name;
    }
    bool isTextured() const { return textured; }
    // The texture colour is multiplied by the lit colour; otherwise it replaces it.
    bool isModulated() const { return modulate; }
    void setModulated(bool value) { modulate = value; }
    const std::string& getTextureName() const { return textureName; }

    bool operator==(const Material& o) const
    {
        return specular == o.specular && ambient == o.ambient && diffuse == o.diffuse && emission == o.emission &&
               textureName == o.textureName && textured == o.textured && modulate == o.modulate;
    }
    bool operator!=(const Material& o) const { return !(*this == o); }

private:
    std::string textureName;
    bool textured = false;
    bool modulate = true;
};

}  // namespace View3D
