/*
 * Forwards to the engine's LayoutRebuilder, with one immediate and one deferred call for the
 * target field, and the same pair for a rectangle the caller passes in.
 */
#include "ui/widgets/UILayoutRebuilder.h"

#include "engine/ui/LayoutGroup.h"

using engine::LayoutRebuilder;
using engine::RectTransform;

void UILayoutRebuilder::ForceRebuildTargetLayout() { LayoutRebuilder::ForceRebuildLayoutImmediate(target.get()); }
void UILayoutRebuilder::ForceRebuildParameterLayout(RectTransform* p_rect) { LayoutRebuilder::ForceRebuildLayoutImmediate(p_rect); }
void UILayoutRebuilder::MarkTargetForRebuild() { LayoutRebuilder::MarkLayoutForRebuild(target.get()); }
void UILayoutRebuilder::MarkParameterLayout(RectTransform* p_rect) { LayoutRebuilder::MarkLayoutForRebuild(p_rect); }
