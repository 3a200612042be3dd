// Averages the picture along each point's travel while the shutter is open. _Parameter scales the travel.
uniform vec4 _TravelByPosition;
uniform vec2 _TravelOfCentre;

vec3 filtered(vec2 uv) {
    const int SAMPLES = 6;
    const float LONGEST_SMEAR = 0.07;
    vec2 travel = (mat2(_TravelByPosition) * (uv * 2.0 - 1.0) + _TravelOfCentre) * 0.5 * _Parameter;
    travel *= LONGEST_SMEAR / max(length(travel), LONGEST_SMEAR);

    // Neighbouring pixels sample in between each other, which hides how few samples each takes.
    float stagger = fract(dot(floor(gl_FragCoord.xy), vec2(0.5, 0.25))) + 0.125;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < SAMPLES; ++i) sum += picture(uv + travel * ((float(i) + stagger) / float(SAMPLES) - 0.5));
    return sum / float(SAMPLES);
}
