/*
 * Ties mesh files and scene components to the one NavWorld. A `.navmesh` file is decoded into an
 * asset, and a surface adds that asset's tiles under its own address, the same key that takes them
 * out when it is disabled.
 */
#include "platform/navmesh/navmesh.h"

#include "platform/data/content_files.h"
#include "platform/navmesh/nav_world.h"

namespace Platform {

REGISTER_CLASS(NavMeshData, Asset);
REGISTER_CLASS(NavMeshSurface, Component);

namespace {

std::unique_ptr<Asset> LoadNavMesh(const std::string& path)
{
    const std::string file = ContentFiles::Read(path);
    return std::make_unique<NavMeshData>(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
}

const Assets::Loader navMeshLoader(".navmesh", &LoadNavMesh);

} // namespace

std::optional<NavHit> NavMesh::SamplePosition(Vector3 point, float maxDistance, NavAreaMask areas)
{
    const auto nearest = NavWorld::Instance().Locate(point, Vector3(maxDistance), areas);
    // The reach is given per axis, so a hit may lie farther off than the limit: with a limit of 1,
    // a point 0.9 away along both x and z is 1.27 away and is refused.
    if (!nearest || nearest->spot.hit.distance > maxDistance)
        return std::nullopt;
    return nearest->spot.hit;
}

NavPath NavMesh::CalculatePath(Vector3 from, Vector3 to, NavAreaMask areas)
{
    return NavWorld::Instance().FindPath(from, to, NavWorld::footing, areas);
}

NavMeshData::NavMeshData(std::span<const std::uint8_t> file)
    : tiles(std::make_unique<NavTileSet>(NavTileSet::Decode(file)))
{
}

NavMeshData::~NavMeshData() = default;

void NavMeshSurface::Describe(TypeInfo<NavMeshSurface>& type)
{
    type.Field("mesh", &NavMeshSurface::mesh);
}

void NavMeshSurface::OnEnable()
{
    NavWorld::Instance().AddMesh(this, mesh->Tiles());
}

void NavMeshSurface::OnDisable()
{
    NavWorld::Instance().RemoveMesh(this);
}

} // namespace Platform
