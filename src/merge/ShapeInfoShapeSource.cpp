/*
 * Answers shape lookups from the balance's shape table, asking the balance for the table on every
 * call. The result is never null: it points into the table or to the fallback held here. The
 * balance is kept by pointer and must outlive this object.
 */
#include "merge/ShapeInfoShapeSource.h"

#include "balance/BalanceContainer.h"
#include "engine/di/Container.h"
#include "merge/ShapeInfo.h"

namespace Game::Merge {

ShapeInfoShapeSource::ShapeInfoShapeSource(Engine::DI::Container& container)
    : ShapeInfoShapeSource(container.Resolve<Balance::BalanceContainer>()) {}

ShapeInfoShapeSource::ShapeInfoShapeSource(const Balance::BalanceContainer& balance)
    : balance(&balance), fallback(std::string(ShapeInfo::DefaultShapeId), {Balance::CellOffset{0, 0}}) {}

const Balance::TileShape* ShapeInfoShapeSource::FindShape(std::string_view id) const {
    const auto* shapes = balance->Get<ShapeInfo>();
    return shapes == nullptr ? &fallback : &shapes->GetShape(id);
}

} // namespace Game::Merge
