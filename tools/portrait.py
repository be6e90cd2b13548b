#!/usr/bin/env python3
"""Draws the portrait of a customer, characters/portraits/<name>.svg, by flattening its parts on the rig.

    tools/portrait.py Bao Lull
    tools/portrait.py Townsfolk/Painter      # another character, by its template under Characters/

The rig's places are those of templates/Characters/Rig.json and Heads/, at 72 px a unit, with the feet at y 0 of a
176 x 188 picture. Run it again whenever a customer's template or one of its parts changes.
"""
import json, re, sys, os
A = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets') + '/'
def jload(p):
    """Reads JSON with whole-line comments, as the assets are written."""
    s = open(p).read()
    s = re.sub(r'^\s*//.*$', '', s, flags=re.M)
    return json.loads(s)
def sprite(path):
    svgp = A + 'art/' + path + '.svg'
    if os.path.exists(svgp):
        s = open(svgp).read()
    else:
        j = jload(A + 'art/' + path + '.json')
        s = sprite(j['source'])
        def sw(m):
            c = m.group(0).lower()
            for k, v in j['recolor'].items():
                if k.lower() == c: return v
            return m.group(0)
        s = re.sub(r'#[0-9a-fA-F]{6}', sw, s)
        return s
    inner = re.search(r'<svg[^>]*>(.*)</svg>', s, re.S).group(1)
    return inner
def g(x, y, inner, extra=''):
    return f'<g transform="translate({x*72:.1f} {-y*72:.1f}){extra}">{inner}</g>\n'
def portrait(name):
    t = jload(A + f'templates/Characters/{name if "/" in name else "Customers/" + name}.json')
    w = dict(species='Otter', coat='otter', body='striped_shirt', sleeves='white', mood='neutral')
    w.update(t['with'])
    head = jload(A + f'templates/Characters/Heads/{w["species"]}.json')
    pos = {'EyeLine': ([-0.055, 0], None), 'Muzzle': ([-0.055, -0.222], None), 'HatSeat': ([0, 0], None)}
    beak = []
    mouth_on = True
    for c in head.get('children', []):
        pos[c['name']] = (c.get('position', pos.get(c['name'], ([0, 0], None))[0]), c.get('scale'))
        for cc in c.get('children', []):
            if cc['name'] == 'Mouth' and cc.get('active') is False: mouth_on = False
            sp = cc.get('components', {}).get('SpriteRenderer', {}).get('sprite')
            if sp: beak.append(sp)
    for c in t.get('children', []):
        n = c['name'].split('/')[-1]
        if n in pos: pos[n] = (c['position'], pos[n][1])
    def sc(s):
        if s is None: return ''
        if isinstance(s, list): return f' scale({s[0]} {s[1]})'
        return f' scale({s})'
    coat = 'characters/species/' + w['coat'] + '/'
    out = ''
    out += g(0, 0.139, sprite(coat + 'back'))
    out += g(-0.18, 0.083, sprite(coat + 'foot'))
    out += g(0.18, 0.083, sprite(coat + 'foot'), ' scale(-1 1)')
    out += g(0, 0.139, sprite('characters/bodies/' + w['body']))
    hy = 0.139 + 0.7 + 0.494
    h = sprite(coat + 'head')
    mp, ms = pos['Muzzle']
    muz = ''
    if mouth_on: muz += sprite('characters/faces/mouth_' + w['mood'])
    for b in beak: muz += sprite(b)
    h += g(mp[0], mp[1], muz, sc(ms))
    ep, es = pos['EyeLine']
    eyes = sprite('characters/faces/eyes_' + w['mood'])
    if w.get('accessory'): eyes += sprite(w['accessory'])
    h += g(ep[0], ep[1], eyes, sc(es))
    if w.get('hat'):
        hp, hs = pos['HatSeat']
        h += g(hp[0], hp[1], sprite(w['hat']), sc(hs))
    out += g(0, hy, h)
    arm = sprite(coat + 'arm') + sprite('characters/sleeves/' + w['sleeves'])
    out += g(0.333, 0.139 + 0.556, arm, ' scale(-1 1) rotate(28)')
    left = ''
    if w.get('item'): left += g(0, -0.333, sprite(w['item']), ' rotate(-28)')
    left += arm
    out += g(-0.333, 0.139 + 0.556, left, ' rotate(28)')
    if w.get('aura'): out += g(0, 1.333, sprite(w['aura']))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="176" height="188" viewBox="-88 -182 176 188">\n'
           + out + '</svg>\n')
    return svg
if len(sys.argv) < 2: sys.exit(__doc__)
for n in sys.argv[1:]:
    open(A + f'art/characters/portraits/{n.split("/")[-1].lower()}.svg', 'w').write(portrait(n))
