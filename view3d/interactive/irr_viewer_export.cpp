// The view and the model leaving the program: the picture as shown, as a
// JPEG through the engine's image writer, and the shown element groups as a
// Wavefront OBJ with its material library.
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "view3d/interactive/irr_beam3d.h"
#include "view3d/interactive/irr_viewer.h"
#include "view3d/interactive/mesh_node_base.h"

namespace irr3D {

namespace {

// The model's millimetres in the file's metres: what other programs take a
// unit for.
constexpr double kMetresPerUnit = 0.001;

// One surface kind of the file: the texture of the engine's material with
// the paint its vertices carry.
struct SurfaceKey {
    std::string texture;
    irr::u32 colour;
    bool transparent;
    bool operator<(const SurfaceKey& o) const
    {
        return std::tie(texture, colour, transparent) < std::tie(o.texture, o.colour, o.transparent);
    }
};

bool isTransparent(const irr::video::SMaterial& m) { return m.isTransparent(); }

std::string textureFileOf(const irr::video::SMaterial& m)
{
    const irr::video::ITexture* t = m.getTexture(0);
    return t ? std::string(t->getName().getPath().c_str()) : std::string();
}

// "logs_c8a078": the texture file's stem and the paint, unique per key.
std::string surfaceName(const SurfaceKey& key, std::size_t index)
{
    std::string stem = key.texture.empty() ? std::string("paint") : key.texture;
    const std::size_t slash = stem.find_last_of('/');
    if (slash != std::string::npos)
        stem.erase(0, slash + 1);
    const std::size_t dot = stem.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        stem.erase(dot);
    for (char& c : stem)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            c = '_';
    char tail[32];
    std::snprintf(tail, sizeof tail, "_%06x_%zu", static_cast<unsigned>(key.colour & 0x00FFFFFFu), index);
    return stem + tail;
}

class ObjWriter {
public:
    ObjWriter(std::ostream& obj, const math::geometry3D::Affine& placement) : obj_(obj)
    {
        // The scene is the model moved by the placement's translation.
        for (int i = 0; i < 3; ++i)
            offset_[i] = placement.m[3][i];
    }

    void add(const irr::scene::IMeshBuffer& buffer, const irr::video::SMaterial& material)
    {
        const irr::u32 count = buffer.getVertexCount();
        if (count == 0 || buffer.getIndexCount() < 3 || buffer.getVertexType() != irr::video::EVT_STANDARD ||
            buffer.getIndexType() != irr::video::EIT_16BIT)
            return;
        const auto* v = static_cast<const irr::video::S3DVertex*>(buffer.getVertices());
        const std::string& name = surface(material, v[0].Color);
        if (name != current_) {
            obj_ << "usemtl " << name << '\n';
            current_ = name;
        }
        for (irr::u32 i = 0; i < count; ++i) {
            obj_ << "v " << (v[i].Pos.X - offset_[0]) * kMetresPerUnit << ' ' << (v[i].Pos.Y - offset_[1]) * kMetresPerUnit
                 << ' ' << (v[i].Pos.Z - offset_[2]) * kMetresPerUnit << '\n';
            // The file's texture rows run up, the engine's down.
            obj_ << "vt " << v[i].TCoords.X << ' ' << 1.0f - v[i].TCoords.Y << '\n';
            obj_ << "vn " << v[i].Normal.X << ' ' << v[i].Normal.Y << ' ' << v[i].Normal.Z << '\n';
        }
        // The nodes wind their outer faces counter-clockwise in the model's
        // right-handed space, as the file expects.
        const irr::u16* idx = buffer.getIndices();
        for (irr::u32 i = 0; i + 2 < buffer.getIndexCount(); i += 3) {
            obj_ << 'f';
            for (int k = 0; k < 3; ++k) {
                const std::size_t n = written_ + idx[i + static_cast<irr::u32>(k)] + 1;
                obj_ << ' ' << n << '/' << n << '/' << n;
            }
            obj_ << '\n';
        }
        written_ += count;
    }

    void writeLibrary(std::ostream& mtl) const
    {
        mtl << "# Tarvel: the surfaces of the house\n";
        for (const auto& [key, entry] : surfaces_) {
            const irr::video::SColor c(key.colour);
            mtl << "\nnewmtl " << entry.second << '\n';
            mtl << "Ka " << c.getRed() / 255.0 << ' ' << c.getGreen() / 255.0 << ' ' << c.getBlue() / 255.0 << '\n';
            mtl << "Kd " << c.getRed() / 255.0 << ' ' << c.getGreen() / 255.0 << ' ' << c.getBlue() / 255.0 << '\n';
            mtl << "Ks 0 0 0\n";
            mtl << "d " << (key.transparent ? c.getAlpha() / 255.0 : 1.0) << '\n';
            mtl << "illum " << (key.transparent ? 4 : 2) << '\n';
            if (!key.texture.empty())
                mtl << "map_Kd " << key.texture << '\n';
        }
    }

private:
    const std::string& surface(const irr::video::SMaterial& material, irr::video::SColor colour)
    {
        // Untextured and unlit surfaces keep the paint alone; a texture is
        // multiplied by the paint as the view does.
        const SurfaceKey key{textureFileOf(material), colour.color, isTransparent(material)};
        auto found = surfaces_.find(key);
        if (found == surfaces_.end())
            found = surfaces_.emplace(key, std::make_pair(surfaces_.size(), surfaceName(key, surfaces_.size()))).first;
        return found->second.second;
    }

    std::ostream& obj_;
    double offset_[3] = {0.0, 0.0, 0.0};
    std::size_t written_ = 0;
    std::string current_;
    std::map<SurfaceKey, std::pair<std::size_t, std::string>> surfaces_;
};

// Every solid node under node that is shown, in the scene's order.
void collect(irr::scene::ISceneNode* node, ObjWriter& writer)
{
    for (irr::scene::ISceneNode* child : node->getChildren()) {
        if (!child->isVisible())
            continue;
        if (const auto* beam = dynamic_cast<const irrBeam3D*>(child)) {
            // The sides, then the two end faces.
            const irr::scene::IMesh* mesh = beam->getMesh();
            const irr::u32 count = mesh->getMeshBufferCount();
            for (irr::u32 b = 0; b < count; ++b)
                writer.add(*mesh->getMeshBuffer(b), b + 2 < count ? *beam->getBodyMaterial() : *beam->getEndMaterial());
        } else if (auto* solid = dynamic_cast<MeshNodeBase*>(child)) {
            const irr::scene::IMesh* mesh = solid->getMesh();
            for (irr::u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
                writer.add(*mesh->getMeshBuffer(b), solid->getMaterial(0));
        }
        collect(child, writer);
    }
}

}  // namespace

std::string irrViewer::pictureAsJpeg(int quality)
{
    if (!deviceActive || driverType != irr::video::EDT_OPENGL)
        return {};
    const irr::core::dimension2du size = driver->getScreenSize();
    if (size.Width == 0 || size.Height == 0)
        return {};
    std::vector<irr::u8> rows(static_cast<std::size_t>(size.Width) * size.Height * 3);
    const std::function<void()> before = frameHook;
    frameHook = [&] {
        if (before)
            before();
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, static_cast<GLsizei>(size.Width), static_cast<GLsizei>(size.Height), GL_RGB,
                     GL_UNSIGNED_BYTE, rows.data());
    };
    renderFrame();
    frameHook = before;

    irr::video::IImage* image = driver->createImage(irr::video::ECF_R8G8B8, size);
    if (!image)
        return {};
    // OpenGL's rows run up from the bottom, a picture's down from the top.
    auto* pixels = static_cast<irr::u8*>(image->lock());
    const std::size_t stride = static_cast<std::size_t>(size.Width) * 3;
    for (irr::u32 y = 0; y < size.Height; ++y)
        std::copy_n(&rows[(size.Height - 1 - y) * stride], stride, pixels + y * image->getPitch());
    image->unlock();

    // The engine's writer picks the format by the name; the bytes stay in
    // memory, so that the caller writes the file and can tell why it failed.
    std::vector<char> encoded(rows.size() + 65536);
    irr::io::IWriteFile* file =
        device->getFileSystem()->createMemoryWriteFile(encoded.data(), static_cast<irr::s32>(encoded.size()), "view.jpg");
    std::string jpeg;
    if (file) {
        if (driver->writeImageToFile(image, file, static_cast<irr::u32>(quality)))
            jpeg.assign(encoded.data(), static_cast<std::size_t>(file->getPos()));
        file->drop();
    }
    image->drop();
    return jpeg;
}

void irrViewer::writeModelAsObj(std::ostream& obj, std::ostream& mtl, const std::string& mtlFileName) const
{
    obj << "# Tarvel: the house in metres, y up\n";
    obj << "mtllib " << mtlFileName << '\n';
    ObjWriter writer(obj, placement);
    for (int g = 0; g < kGroupCount; ++g) {
        irr::scene::ISceneNode* root = groupRoots[static_cast<std::size_t>(g)];
        if (g == kSurroundings || !root || !root->isVisible())
            continue;
        static const char* const kGroupNames[kGroupCount] = {
            "foundation", "embedded_boards", "walls", "columns", "openings", "slab_beams",
            "floors",     "roof",            "roof_timber", "stairs", "surroundings"};
        obj << "g " << kGroupNames[g] << '\n';
        collect(root, writer);
    }
    writer.writeLibrary(mtl);
}

}  // namespace irr3D
