#include "merge/ShapeInfoShapeSource.h"

#include "balance/BalanceContainer.h"
#include "engine/di/Container.h"
#include "merge/ShapeInfo.h"

namespace Game::Merge {

ShapeInfoShapeSource::ShapeInfoShapeSource(Engine::DI::Container& container)
    : balance(&container.Resolve<Balance::BalanceContainer>()) {}

const Balance::TileShape* ShapeInfoShapeSource::FindShape(std::string_view id) const {
    const auto* shapes = balance->Get<ShapeInfo>();
    return shapes == nullptr ? nullptr : shapes->FindShape(id);
}

} // namespace Game::Merge
