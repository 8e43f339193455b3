#pragma once

#include "engine/ColliderShape.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Volumes filed under the square cells of the ground plane they cover, so that a query meets only its
// neighbours however many volumes the world holds; internal to the physics phase. Buffers are kept
// between frames.
class SpatialGrid {
public:
    // Files the shapes named by `members` (indices into `shapes`); the list must outlive the queries.
    void Build(const std::vector<const ColliderShape*>& shapes, const std::vector<std::uint32_t>& members,
               std::size_t first, std::size_t count);
    // Calls visit(index) once for every filed shape that may touch the probe's bounds.
    template <typename Visit> void Query(const ColliderShape& probe, Visit&& visit) {
        if (++stamp_ == 0) {
            std::fill(seen_.begin(), seen_.end(), 0u);
            stamp_ = 1;
        }
        Cells cells{};
        if (!CellsOf(probe, cells) || cells.Count() > MaxQueryCells) {
            for (std::size_t i = 0; i < count_; ++i) {
                visit((*members_)[first_ + i]);
            }
            return;
        }
        for (int x = cells.x0; x <= cells.x1; ++x) {
            for (int z = cells.z0; z <= cells.z1; ++z) {
                const std::uint32_t bucket = Bucket(x, z);
                for (std::uint32_t e = starts_[bucket]; e < starts_[bucket + 1]; ++e) {
                    const std::uint32_t index = entries_[e];
                    if (seen_[index] != stamp_) {
                        seen_[index] = stamp_;
                        visit(index);
                    }
                }
            }
        }
        for (const std::uint32_t index : oversized_) {
            visit(index);
        }
    }

private:
    // A shape spread over more cells than this is offered to every query instead.
    static constexpr std::int64_t MaxMemberCells = 16;
    // A probe this wide looks at every member.
    static constexpr std::int64_t MaxQueryCells = 64;

    struct Cells {
        int x0, z0, x1, z1;
        std::int64_t Count() const {
            return (static_cast<std::int64_t>(x1) - x0 + 1) * (static_cast<std::int64_t>(z1) - z0 + 1);
        }
    };
    bool CellsOf(const ColliderShape& shape, Cells& cells) const;
    std::uint32_t Bucket(int x, int z) const {
        const auto hash =
            static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
        return hash & mask_;
    }

    const std::vector<std::uint32_t>* members_ = nullptr;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    float inverseCell_ = 1.0f;
    std::uint32_t mask_ = 0;
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> entries_;
    std::vector<std::uint32_t> oversized_;
    std::vector<std::uint32_t> fill_;
    std::vector<std::uint32_t> seen_;
    std::uint32_t stamp_ = 0;
};

} // namespace engine
