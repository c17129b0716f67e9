#!/usr/bin/env python3
# Renders the people of the missions for a look by eye: a copy of the assets with one extra
# scene, a row of people per state (idle, walk, run, afraid run, call, sitting on a bench,
# firing, injured, dying) seen from the front and from the side, plus the same crowd from a
# sniper's rooftop. Screenshots are taken several frames apart, windowed through SDL's
# offscreen driver, so walk and run cycles, the call and the fall can be judged.
#
#     tests/unit/animation/look/people_look.py build/scopeforge OUT_DIR
#
# Then open OUT_DIR/*.png. Nothing here is run by the test suite.
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, '..', '..', '..', '..', 'assets'))

# (template, start parameters, x, z, yaw)
CROWD = [
    ('Bystander1', {}, -1.6, 0, 180), ('Bystander2', {'Walk': True}, 0, 0, 180), ('Bystander3', {'Run': True}, 1.6, 0, 180),
    ('Bystander4', {'AfraidRun': True}, -1.6, 3, 180), ('Police', {'Call': True}, 0, 3, 180),
    ('Boss', {'SitPose': True}, 1.6, 3.2, 180), ('Enemy', {'Fire': True}, -1.6, 6, 180),
    ('Bystander5', {'Injured': True}, 0, 6, 180), ('Bystander6', {'Death': True}, 1.6, 6, 180),
]

VIEWS = {
    'front': {'position': [0, 3.2, -7.5], 'rotation': [16, 0, 0], 'fov': 50, 'yaw': 0},
    'side': {'position': [0, 3.2, -7.5], 'rotation': [16, 0, 0], 'fov': 50, 'yaw': -90},
    'rooftop': {'position': [0, 14, -38], 'rotation': [19, 0, 0], 'fov': 16, 'yaw': 0},
}


def person(template, name, x, z, yaw, parameters):
    with open(os.path.join(ASSETS, 'World', 'People', template + '.json')) as f:
        components = json.load(f)['components']
    for c in components:
        if c['type'] == 'Animator' and parameters:
            c['parameters'] = parameters
    return {'name': name, 'transform': {'position': [x, 0, z], 'rotation': [0, yaw, 0]}, 'components': components}


def scene(view):
    objects = [
        {'name': 'Main Camera', 'tag': 'MainCamera',
         'transform': {'position': view['position'], 'rotation': view['rotation']},
         'components': [{'type': 'Camera', 'fieldOfView': view['fov'], 'backgroundColor': '#BFD9F2'}]},
        {'name': 'Sun', 'transform': {'rotation': [50, 30, 0]},
         'components': [{'type': 'DirectionalLight', 'color': '#FFF4E0', 'intensity': 1.0}]},
        {'name': 'Air', 'components': [{'type': 'RenderEnvironment', 'ambient': '#6A7080', 'fog': True,
                                        'fogColor': '#BFD9F2', 'fogStart': 40, 'fogEnd': 160}]},
        {'name': 'Ground', 'transform': {'scale': [12, 1, 12], 'position': [0, 0, 5]},
         'components': [{'type': 'MeshFilter', 'mesh': 'Plane'}, {'type': 'MeshRenderer', 'color': '#8A8F96'}]},
        {'name': 'Bench', 'transform': {'position': [1.6, 0.21, 3.05], 'scale': [0.8, 0.42, 0.5]},
         'components': [{'type': 'MeshRenderer', 'mesh': 'Box', 'color': '#7A5030'}]},
    ]
    for i, (template, parameters, x, z, yaw) in enumerate(CROWD):
        objects.append(person(template, 'Person%d' % (i + 1), x, z, yaw + view['yaw'], parameters))
    return {'objects': objects}


def main():
    binary, out = sys.argv[1], os.path.abspath(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    for name, view in VIEWS.items():
        work = os.path.join(out, 'work-' + name)
        shutil.rmtree(work, ignore_errors=True)
        shutil.copytree(ASSETS, os.path.join(work, 'assets'))
        with open(os.path.join(work, 'assets', 'Scenes', 'PeopleLook.json'), 'w') as f:
            json.dump(scene(view), f, indent=1)
        with open(os.path.join(work, 'assets', 'Scenes', 'BuildSettings.json'), 'w') as f:
            json.dump({'scenes': ['PeopleLook']}, f)
        lines = []
        for i, frames in enumerate([2, 8, 8, 8, 20, 30]):
            lines += ['frames %d' % frames, 'screenshot %s' % os.path.join(out, '%s-%d.png' % (name, i))]
        with open(os.path.join(work, 'look.sfw'), 'w') as f:
            f.write('\n'.join(lines) + '\n')
        env = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')
        subprocess.run([binary, '--script', os.path.join(work, 'look.sfw'), '--screen', '540x960',
                        '--assets', os.path.join(work, 'assets'), '--data-dir', os.path.join(work, 'data')],
                       env=env, check=True)
        shutil.rmtree(work)


if __name__ == '__main__':
    main()
