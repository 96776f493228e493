#pragma once
// The scene item that draws geometry: one polygon mesh with a material per
// face. Meshes whose faces are all textured with stored coordinates draw from
// flat arrays; all others in immediate mode. Each way of drawing is compiled
// into a display list of the current context on its first use, because the
// report scene draws the same static house in frame after frame.
#include <vector>

#include <GL/gl.h>

#include "view3d/scene/mesh.h"
#include "view3d/scene/scene_item.h"

namespace View3D {

class SceneObject : public SceneItem {
public:
    struct FaceGroup {
        std::vector<unsigned> indices;  // into the flat arrays
        GLuint glTexture = 0;
        std::string textureName;
    };

    SceneObject() = default;
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    math::Extent getExtent() const override { return extent_; }
    void draw() override;
    void drawPlain() override;
    // Takes a copy, stores the vertices' extent and builds the arrays when
    // the mesh allows it.
    virtual void setMesh(const Mesh& mesh);

    const Mesh& getMesh() const { return mesh_; }
    bool drawsFromArrays() const { return arraysBuilt_; }

    // The drawing paths themselves, without display lists.
    void drawArrays();
    void drawImmediate();
    void drawUntextured();

    // Display lists cache the drawing in the current context; a scene that
    // moves to another context (or whose textures changed) drops them.
    static void forgetDisplayLists();

private:
    void buildVertexArrays();
    // Calls the list that holds the drawing, compiling it in this context first.
    void drawCached(GLuint& list, unsigned& generation, void (SceneObject::*path)());
    void prepareTextures();

    Mesh mesh_;
    std::vector<float> vertexArray_;
    std::vector<float> normalArray_;
    std::vector<float> textureArray_;
    std::vector<FaceGroup> groups_;
    bool arraysBuilt_ = false;
    math::Extent extent_;
    GLuint drawList_ = 0;
    GLuint plainList_ = 0;
    unsigned drawGeneration_ = 0;
    unsigned plainGeneration_ = 0;
    bool listsStale_ = false;
    bool drawStale_ = false;
    bool plainStale_ = false;
};

// The wood of beams repeats every 150 mm along the length and the height.
constexpr float kBeamTextureRepeat = 1.0f / 150.0f;

// A beam body: faces with their Newell normals; for round sections the side
// faces get normals pointing away from the section's centre at each corner.
Mesh fromBeamBody(const math::geometry3D::Polyhedron& body, bool roundSection);

// Turns a closed solid whose faces point into it inside out again.
void orientOutwards(Mesh& mesh);

// A solid (opening frames, panes, floors, the basement): every face takes the
// material and texture planes lying in the face (s along its own z, t along
// its own x after turning the face up, scaled), triangulated when asked,
// then placed.
std::shared_ptr<SceneObject> makeTexturedSceneObject(const math::geometry3D::Polyhedron& solid,
                                                     const math::geometry3D::Affine& placement,
                                                     const Material& material, float textureScale,
                                                     bool triangulate);

// A beam of any kind: white lit wood, "дерево бруска", along the beam.
std::shared_ptr<SceneObject> makeBeamSceneObject(const math::geometry3D::Polyhedron& body,
                                                 const math::geometry3D::Affine& placement, bool roundSection,
                                                 bool triangulate);

}  // namespace View3D
