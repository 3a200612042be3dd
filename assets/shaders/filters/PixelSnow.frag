// Square flakes that fall a whole block at a time. The further _Parameter is above 0.9, the more of them.
float flakes(float blockSize, float blocksPerSecond, float share, float arms) {
    const float CELL_BLOCKS = 7.0;
    vec2 block = floor(gl_FragCoord.xy / wholePixels(blockSize));
    block.y += tick(blocksPerSecond) + floor(fract(floor(block.x / CELL_BLOCKS) * 0.618) * CELL_BLOCKS);
    vec2 cell = floor((block + 0.5) / CELL_BLOCKS);
    vec3 flake = random3(cell, blockSize);
    vec2 middle = floor(vec2(1.0 + 4.9 * swing(flake.y + _Seconds * 0.25), 1.0 + 5.0 * flake.z));
    vec2 away = abs(block - cell * CELL_BLOCKS - middle);
    return float(flake.x < share && away.x + away.y <= arms);
}

vec3 filtered(vec2 uv) {
    float share = (_Parameter - 0.9) * 2.0 - 1e-4;
    float snow = max(flakes(3.0, 16.0, share * 0.6, 1.0), flakes(2.0, 14.0, share * 1.5, 0.0) * 0.65);
    return mix(picture(uv), vec3(0.95, 0.98, 1.0), snow);
}
