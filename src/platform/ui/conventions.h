#pragma once

namespace ui
{

// The plant's workstations use Russian conventions (decimal comma, dd.MM.yyyy,
// Cyrillic upper-casing) whatever the machine's own locale; the program and its
// tests set them the same way.
void applyPlantConventions();

} // namespace ui
