;; Words that the voice would say wrongly: their syllables, each with its stress.
(lex.add.entry '("Zandorvy" nil (((z ae n) 1) ((d ao r) 1) ((v iy) 0))))
(lex.add.entry '("maths" nil (((m ae th s) 1))))
(lex.add.entry '("omelette" nil (((aa m) 1) ((l ax t) 0))))
(lex.add.entry '("colouring" nil (((k ah) 1) ((l er) 0) ((ih ng) 0))))
(lex.add.entry '("close" nil (((k l ow z) 1))))
