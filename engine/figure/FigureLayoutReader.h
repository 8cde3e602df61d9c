#pragma once

namespace engine {

class LayoutLoader;

// Lets layout files hold skeletal figures: registers "FigureReader" for nodes of type "Figure",
// with the attributes `file` (the figure file, loaded into the data manager with its sheets) and
// `animation` (the name of an animation to play at once, with its own settings), besides a node's
// own.
void registerFigureLayoutReader(LayoutLoader& loader);

}  // namespace engine
