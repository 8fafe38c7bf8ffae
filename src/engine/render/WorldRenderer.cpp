/*
 * Keeps one shared list of enabled renderers: enabling appends, while disabling and destruction
 * remove, so the list holds no pointer to a destroyed renderer.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<WorldRenderer*>& List() {
    static std::vector<WorldRenderer*> renderers;
    return renderers;
}

} // namespace

WorldRenderer::~WorldRenderer() {
    Unlist();
}

const std::vector<WorldRenderer*>& WorldRenderer::Enabled() {
    return List();
}

void WorldRenderer::OnEnable() {
    // Removing first keeps a renderer listed once, even when enabled twice in a row.
    Unlist();
    List().push_back(this);
}

void WorldRenderer::OnDisable() {
    Unlist();
}

void WorldRenderer::Unlist() {
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

} // namespace Engine
