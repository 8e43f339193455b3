/*
 * Groups collider shapes by the square cells their x and z bounds touch, ignoring height. Build
 * picks a cell size, counts the entries of each bucket, then files shape indexes into one array in
 * which starts_ marks where each bucket begins. Shapes with unusable bounds or too many cells go
 * to oversized_ instead. A pointer to members is kept, so that vector must outlive the grid's use
 * of it.
 */
#include "engine/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float LargestCoordinate = 1e6f;

float Extent(const ColliderShape& shape) {
    return std::max(shape.boundsMax.x - shape.boundsMin.x, shape.boundsMax.z - shape.boundsMin.z);
}

} // namespace

bool SpatialGrid::CellsOf(const ColliderShape& shape, Cells& cells) const {
    const float values[] = {shape.boundsMin.x, shape.boundsMin.z, shape.boundsMax.x, shape.boundsMax.z};
    for (const float value : values) {
        // The negation rejects NaN too. With cells at least 0.25 wide, accepted coordinates stay
        // within 4 million cells of zero, which fits an int.
        if (!(std::abs(value) < LargestCoordinate)) {
            return false;
        }
    }
    cells.x0 = static_cast<int>(std::floor(values[0] * inverseCell_));
    cells.z0 = static_cast<int>(std::floor(values[1] * inverseCell_));
    cells.x1 = static_cast<int>(std::floor(values[2] * inverseCell_));
    cells.z1 = static_cast<int>(std::floor(values[3] * inverseCell_));
    return true;
}

void SpatialGrid::Build(const std::vector<const ColliderShape*>& shapes,
                        const std::vector<std::uint32_t>& members, std::size_t first, std::size_t count) {
    members_ = &members;
    first_ = first;
    count_ = count;
    // Cells about as wide as a typical member, so each one sits in a few cells and a cell holds a few.
    float total = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float extent = Extent(*shapes[members[first + i]]);
        // The cap stops one huge shape from setting the cell size: extents 1, 1 and 1000 add up to
        // 66 and give cells 22 wide.
        total += std::isfinite(extent) ? std::min(extent, 64.0f) : 64.0f;
    }
    const float cell = std::clamp(count > 0 ? total / static_cast<float>(count) : 1.0f, 0.25f, 64.0f);
    inverseCell_ = 1.0f / cell;
    // Stays a power of two so that mask_ is all low bits; 20 members ask for 40 and get 64.
    std::uint32_t buckets = 16;
    while (buckets < 2 * count) {
        buckets *= 2;
    }
    mask_ = buckets - 1;
    starts_.assign(buckets + 1, 0);
    oversized_.clear();
    // One slot per shape, not per member, since indexes refer to shapes.
    if (seen_.size() < shapes.size()) {
        seen_.resize(shapes.size(), 0);
    }
    // Counted first, then filed, so that the entries sit in one array.
    const auto eachCell = [&](auto&& use) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t index = members[first + i];
            Cells cells{};
            if (!CellsOf(*shapes[index], cells) || cells.Count() > MaxMemberCells) {
                use(index, nullptr);
                continue;
            }
            for (int x = cells.x0; x <= cells.x1; ++x) {
                for (int z = cells.z0; z <= cells.z1; ++z) {
                    const std::uint32_t bucket = Bucket(x, z);
                    use(index, &bucket);
                }
            }
        }
    };
    eachCell([&](std::uint32_t, const std::uint32_t* bucket) {
        if (bucket != nullptr) {
            // Counted one slot to the right, so the running sum below yields starts: counts 2, 0,
            // 3 become 0, 2, 2, 5. A shape with two cells in the same bucket counts twice.
            ++starts_[*bucket + 1];
        }
    });
    for (std::uint32_t b = 0; b < buckets; ++b) {
        starts_[b + 1] += starts_[b];
    }
    entries_.resize(starts_[buckets]);
    std::vector<std::uint32_t>& fill = fill_;
    // Write positions that advance while filing, leaving starts_ intact.
    fill.assign(starts_.begin(), starts_.end() - 1);
    eachCell([&](std::uint32_t index, const std::uint32_t* bucket) {
        if (bucket == nullptr) {
            oversized_.push_back(index);
        } else {
            entries_[fill[*bucket]++] = index;
        }
    });
}

} // namespace engine
