#pragma once

// a + r mod (b - a) with r the platform generator's next value (engine::randomInt), the sum taken
// modulo 2^32 and read as signed, so unsigned-wrapped negative bounds work: (-50, 150) gives -50
// to 149, (3, 6) gives 3 to 5. 0 when a == b, without drawing.
float randomNumberBetween(unsigned a, unsigned b);
