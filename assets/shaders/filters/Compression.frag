// A starved video stream: blocks of flat colour, ripples round edges, and blocks that arrive in the wrong place.
// _Parameter is the amount.
vec3 filtered(vec2 uv) {
    float amount = min(abs(_Parameter) / 3.0, 6.0);
    vec2 blockSize = wholePixels(8.0) / uTargetSize;
    vec2 grid = uv / blockSize;
    vec3 luck = random3(grid, tick(5.0));
    vec3 run = random3(grid / vec2(5.0, 2.0), tick(3.0));
    float lost = float(run.x < amount * 0.07 && luck.x < 0.75);

    vec2 slip = lost * floor(run.yz * 5.0 - 2.0) * blockSize;
    vec3 fine = picture((floor(grid * 4.0) + 0.5) / 4.0 * blockSize + slip);
    vec3 coarse = picture((floor(grid) + 0.5) * blockSize + slip);

    vec2 waves = vec2(swing(fract(grid.x) * floor(luck.y * 4.0) * 0.5), swing(fract(grid.y) * floor(luck.z * 4.0) * 0.5)) * 2.0 - 1.0;
    float light = mix(luma(fine), luma(coarse), min(amount * 0.2, 0.8));
    light += waves.x * waves.y * min(abs(luma(fine - coarse)) * 0.3 + lost * 0.07 + 0.008, 0.15) * min(amount, 2.0);
    float levels = 24.0 / (0.2 + amount);
    vec3 chroma = coarse - luma(coarse) + lost * (run.y - 0.5) * vec3(0.3, -0.22, 0.3);
    return mix(picture(uv), floor((light + chroma) * levels + 0.5) / levels, min(amount * 2.0, 1.0));
}
